#pragma once

#include <functional>

#include "engine/core/Easing.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace quendrel {

struct TweenState final : Trackable {
    Ref<const Trackable> owner;
    Ref<const Trackable> target;
    std::function<void(float)> apply;
    Action complete;
    double scaledStart = 0.0;
    double unscaledStart = 0.0;
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    bool isOver = false;

    bool IsRunning() const { return !isOver && owner && target; }
};

/// A handle on a change over time or a delayed call. It may be dropped, and is safe to use after the end.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState& state) : _state(state) {}

    Tween& SetEase(Ease ease);

    /// Runs on while the time scale holds the game.
    Tween& Unscaled();

    /// Not called when the tween is killed, or ends with its owner or its target.
    Tween& OnComplete(Action action);

    void Kill();
    bool IsRunning() const { return _state && _state->IsRunning(); }

private:
    Ref<TweenState> _state;
};

}  // namespace quendrel
