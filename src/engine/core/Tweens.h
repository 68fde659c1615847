#pragma once

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Tween.h"

namespace quendrel {

/// Runs tweens in the order they were started, so that of two on one value the later has the last word.
class Tweens {
public:
    explicit Tweens(const Clock& clock) : _clock(clock) {}

    /// `apply` receives the eased progress, and exactly 1 at the end. It is empty for a delayed call.
    Tween Start(const Trackable& owner, const Trackable& target, float seconds, std::function<void(float)> apply);

    void Step();

private:
    void Advance(TweenState& tween) const;

    const Clock& _clock;
    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace quendrel
