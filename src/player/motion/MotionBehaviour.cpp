/*
 * Turns the targets that a motion asks for into weighted spring targets. The weight is the
 * motion's own multiplier times the one that the mixer hands down.
 */
#include "player/motion/MotionBehaviour.h"

#include "engine/data/Schema.h"

namespace quendrel {

void MotionBehaviour::Describe(Schema<MotionBehaviour>& schema) {
    schema.Field("_multiplier", &MotionBehaviour::_multiplier);
    schema.Field("_ignoreParentMultiplier", &MotionBehaviour::_ignoreParentMultiplier);
    schema.Needs<IMotionMixer>();
}

void MotionBehaviour::SetMultiplier(float multiplier) {
    // A motion that ignores its parent is held at 1, whatever the mixer sends.
    _externalMultiplier = _ignoreParentMultiplier ? 1.0f : Clamp01(multiplier);
}

void MotionBehaviour::SetIgnoreParentMultiplier(bool ignore) {
    _ignoreParentMultiplier = ignore;
    // Fetches the mixer's weight again so that the new setting applies without waiting for the
    // mixer to change it. This needs `MotionMixer`, which is set in `OnCreate`.
    SetMultiplier(MotionMixer->WeightMultiplier());
}

void MotionBehaviour::SetTargetPosition(const Vec3& target, float multiplier) {
    // The weight goes into the target and not into the spring's output, so a new weight shows from
    // the next target on, and the spring eases towards it.
    PositionSpring.SetTargetValue(target * (multiplier * FinalMultiplier()));
}

void MotionBehaviour::SetTargetRotation(const Vec3& target, float multiplier) {
    RotationSpring.SetTargetValue(target * (multiplier * FinalMultiplier()));
}

void MotionBehaviour::AdjustSprings(const SpringSettings& position, const SpringSettings& rotation) {
    PositionSpring.Adjust(position);
    RotationSpring.Adjust(rotation);
}

void MotionBehaviour::ZeroTargets() {
    SetTargetPosition(Vec3(0.0f));
    SetTargetRotation(Vec3(0.0f));
}

void MotionBehaviour::OnCreate() {
    AdjustSprings(GetDefaultPositionSpringSettings(), GetDefaultRotationSpringSettings());
    MotionMixer = Get<IMotionMixer>();
}

}  // namespace quendrel
