/*
 * Matches the walking animation to how fast the object really moves. It runs after `Animator`, so
 * the speed and bool set here take effect in the next frame.
 */
#include "engine/animation/Stride.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr float kSlowestWalk = 0.15f;  // Metres a second.
constexpr float kFastestPlayback = 4.0f;
constexpr float kSmoothing = 12.0f;  // Per second.

}  // namespace

void Stride::Describe(Schema<Stride>& schema) {
    schema.Field("animatedSpeed", &Stride::_animatedSpeed).Positive();
    schema.Field("walkingBool", &Stride::_walkingBool);
    schema.Field("onStep", &Stride::_onStep);
    schema.Needs<Animator>();
}

void Stride::OnStart() {
    _animator = Get<Animator>();
    _lastPosition = Position();
}

void Stride::OnLateFrame() {
    // Avoids a division by zero and leaves `_lastPosition` alone, so movement made while time
    // stands still counts in the next running frame.
    if (DeltaTime() <= 0.0f) return;
    const float distance = glm::distance(Position(), std::exchange(_lastPosition, Position()));
    _speed = Lerp(_speed, distance / DeltaTime(), kSmoothing * DeltaTime());

    const bool isWalking = _speed > kSlowestWalk;
    _animator->speed = isWalking ? std::min(_speed / _animatedSpeed, kFastestPlayback) : 1.0f;
    if (!_walkingBool.empty()) _animator->SetBool(_walkingBool, isWalking);

    // Two steps to each length: 1.5 lengths give 3. A newly entered state starts over at 0, so the
    // count falls and no step is reported.
    const auto steps = static_cast<int>(2.0f * _animator->NormalizedTime());
    if (std::exchange(_steps, steps) < steps && isWalking) _onStep.Invoke();
}

}  // namespace quendrel
