#pragma once

#include <cstdint>

namespace quendrel {

/// Game time, in seconds. It knows no wall clock: whoever runs the engine hands each frame's length in.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3.0f;

    void BeginFrame(float realSeconds);

    /// Enters the next fixed step that is due, or returns to frame time and answers false.
    bool NextFixedStep();

    /// Scaled. Inside a fixed step these two are that step's length and time.
    float Delta() const { return _inFixedStep ? kFixedStep : _delta; }
    double Now() const { return _inFixedStep ? LastFixedTime() : _now; }

    double FrameTime() const { return _now; }
    double LastFixedTime() const { return static_cast<double>(_fixedSteps) * kFixedStep; }
    float SmoothDelta() const { return _smoothDelta; }
    float UnscaledDelta() const { return _unscaledDelta; }
    double UnscaledNow() const { return _unscaledNow; }
    std::uint64_t Frame() const { return _frame; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Whether `now` has reached `deadline`, forgiving the rounding of summed frame lengths.
    static bool HasReached(double now, double deadline) { return now >= deadline - 1e-6; }

private:
    double _now = 0.0;
    double _unscaledNow = 0.0;
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    float _smoothDelta = 0.0f;
    float _timeScale = 1.0f;
    std::uint64_t _frame = 0;
    std::uint64_t _fixedSteps = 0;
    bool _inFixedStep = false;
};

}  // namespace quendrel
