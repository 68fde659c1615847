/*
 * Advances game time by each frame, then lets the caller loop through the fixed steps that have
 * fallen due.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace quendrel {

void Clock::BeginFrame(float realSeconds) {
    constexpr float kSmoothing = 0.2f;
    _unscaledDelta = realSeconds > 0.0f ? std::min(realSeconds, kLongestFrame) : 0.0f;
    _delta = _unscaledDelta * _timeScale;
    _smoothDelta = _frame == 0 ? _delta : std::lerp(_smoothDelta, _delta, kSmoothing);
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    ++_frame;
}

bool Clock::NextFixedStep() {
    // At 0.05 s the steps for 0.02 and 0.04 are entered, and the third call answers false.
    _inFixedStep = HasReached(_now, LastFixedTime() + kFixedStep);
    if (_inFixedStep) ++_fixedSteps;
    return _inFixedStep;
}

}  // namespace quendrel
