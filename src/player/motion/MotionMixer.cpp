/*
 * Combines the motions into one local pose for the target object. Each pass updates a motion,
 * reads its springs and adds the result to the pose so far, then puts in the pivot and the fixed
 * offsets. Depending on the mode the pose is applied at once, or kept as the end of a blend that
 * the frame steps work through.
 */
#include "player/motion/MotionMixer.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"

namespace quendrel {

void MotionMixer::Describe(Schema<MotionMixer>& schema) {
    schema.Field("_targetTransform", &MotionMixer::_targetTransform).Required();
    schema.Field("_mixMode", &MotionMixer::_mixMode);
    schema.Field("_pivotOffset", &MotionMixer::_pivotOffset);
    schema.Field("_positionOffset", &MotionMixer::_positionOffset);
    schema.Field("_rotationOffset", &MotionMixer::_rotationOffset);
    schema.Field("_weightMultiplier", &MotionMixer::_weightMultiplier).Within(0.0f, 1.0f);
}

void MotionMixer::SetWeightMultiplier(float weight) {
    _weightMultiplier = Clamp01(weight);
    for (const Ref<IMixedMotion>& motion : _motions) motion->SetMultiplier(_weightMultiplier);
}

void MotionMixer::ResetMixer(Ref<SceneObject> targetTransform, const Vec3& pivotOffset, const Vec3& positionOffset,
                             const Vec3& rotationOffset) {
    _targetTransform = targetTransform;
    _pivotOffset = pivotOffset;
    _positionOffset = positionOffset;
    _rotationOffset = rotationOffset;
}

void MotionMixer::AddMixedMotion(Ref<IMixedMotion> mixedMotion) {
    const IMixedMotion* motion = mixedMotion.Get();
    // `typeid` on the dereferenced pointer gives the motion's actual class, the same key that
    // `FindMotion` compares.
    if (!motion || FindMotion(typeid(*motion))) return;
    _motions.push_back(mixedMotion);
    // `SetWeightMultiplier` reaches only the motions already held, so a newcomer is given the
    // present weight here.
    mixedMotion->SetMultiplier(_weightMultiplier);
}

void MotionMixer::RemoveMixedMotion(Ref<IMixedMotion> mixedMotion) { std::erase(_motions, mixedMotion); }

void MotionMixer::UpdateMotions(bool lerp, float deltaTime) {
    Quat rotation = kNoRotation;
    Vec3 position = _pivotOffset;
    for (const Ref<IMixedMotion>& motion : _motions) {
        // Comes before the two reads, which advance the springs towards the targets set here.
        motion->UpdateMotion(deltaTime);
        // Turned by the rotation of the motions before it, so the order in which they joined
        // affects the result.
        position += rotation * motion->GetPosition(deltaTime);
        rotation *= motion->GetRotation(deltaTime);
    }
    // Makes the rotation turn about the pivot. With the pivot at (0, 0, 1) and half a turn about
    // y, this part gives (0, 0, 2), and the pivot point stays at (0, 0, 1). Without rotation the
    // pivot cancels out.
    position += _positionOffset - rotation * _pivotOffset;
    // Applied after the pivot has been dealt with, so this offset turns the target about its own
    // origin.
    rotation *= FromEuler(_rotationOffset);

    if (lerp) {
        // The former target becomes the start of the next blend.
        _startPosition = std::exchange(_targetPosition, position);
        _startRotation = std::exchange(_targetRotation, rotation);
    } else {
        Apply(position, rotation);
    }
}

void MotionMixer::OnFixedStep() {
    if (_mixMode == MixMode::Frame || _mixMode == MixMode::LateFrame) return;
    // `FixedStep` applies its pose directly; the other modes that get here store it for
    // interpolation.
    UpdateMotions(_mixMode != MixMode::FixedStep, DeltaTime());
}

Ref<IMixedMotion> MotionMixer::FindMotion(std::type_index type) const {
    for (const Ref<IMixedMotion>& motion : _motions) {
        if (const IMixedMotion& held = *motion; type == typeid(held)) return motion;
    }
    return nullptr;
}

// A mode that matches the first argument mixes afresh, and one that matches the second only blends
// the two stored poses.
void MotionMixer::StepFrame(MixMode mixing, MixMode interpolating) {
    if (_mixMode == mixing) UpdateMotions(false, DeltaTime());
    if (_mixMode == interpolating) UpdateInterpolation();
}

void MotionMixer::UpdateInterpolation() {
    // Half a fixed step after the last one gives 0.5, midway between the stored poses. What is
    // shown thus trails the newest pose by up to one fixed step.
    const float share = static_cast<float>(Time() - Use<Clock>().LastFixedTime()) / Clock::kFixedStep;
    Apply(Lerp(_startPosition, _targetPosition, share), Nlerp(_startRotation, _targetRotation, share));
}

void MotionMixer::Apply(const Vec3& position, const Quat& rotation) const {
    // The pose includes a scale, so the present one is passed back unchanged.
    _targetTransform->SetLocalPose({position, rotation, _targetTransform->LocalScale()});
}

}  // namespace quendrel
