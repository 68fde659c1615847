/*
 * Changes a tween's state through a `Ref`, so calls on a handle whose state is gone do nothing.
 */
#include "engine/core/Tween.h"

namespace quendrel {

Tween& Tween::SetEase(Ease ease) {
    if (_state) _state->ease = ease;
    return *this;
}

Tween& Tween::Unscaled() {
    if (_state) _state->isUnscaled = true;
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    if (IsRunning()) _state->complete = std::move(action);
    return *this;
}

void Tween::Kill() {
    // Only marks it; Tweens::Step removes it later.
    if (_state) _state->isOver = true;
}

}  // namespace quendrel
