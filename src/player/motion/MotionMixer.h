#pragma once

#include <vector>

#include "player/motion/IMotionMixer.h"

namespace quendrel {

/// Sums the motions on its object, in the order they joined, into the local pose of a target.
class MotionMixer final : public Component, public IMotionMixer {
public:
    /// The two `FixedLerp` modes mix in the fixed step and interpolate in a frame's step, one fixed step behind.
    enum class MixMode { Frame = 1, LateFrame, FixedStep, FixedLerpFrame, FixedLerpLateFrame };

    static void Describe(Schema<MotionMixer>& schema);

    SceneObject& sceneObject() const override { return Object(); }
    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }

    Ref<SceneObject> TargetTransform() const override { return _targetTransform; }
    float WeightMultiplier() const override { return _weightMultiplier; }
    void SetWeightMultiplier(float weight) override;
    void ResetMixer(Ref<SceneObject> targetTransform, const Vec3& pivotOffset, const Vec3& positionOffset,
                    const Vec3& rotationOffset) override;
    void AddMixedMotion(Ref<IMixedMotion> mixedMotion) override;
    void RemoveMixedMotion(Ref<IMixedMotion> mixedMotion) override;

    /// With `lerp` the result becomes the interpolation's new end; without, it is applied at once.
    void UpdateMotions(bool lerp, float deltaTime);

private:
    void OnFixedStep() override;
    void OnFrame() override { StepFrame(MixMode::Frame, MixMode::FixedLerpFrame); }
    void OnLateFrame() override { StepFrame(MixMode::LateFrame, MixMode::FixedLerpLateFrame); }

    Ref<IMixedMotion> FindMotion(std::type_index type) const override;
    void StepFrame(MixMode mixing, MixMode interpolating);
    void UpdateInterpolation();
    void Apply(const Vec3& position, const Quat& rotation) const;

    Ref<SceneObject> _targetTransform;
    MixMode _mixMode = MixMode::FixedLerpFrame;
    Vec3 _pivotOffset{0.0f};
    Vec3 _positionOffset{0.0f};
    Vec3 _rotationOffset{0.0f};  ///< Euler degrees.
    float _weightMultiplier = 1.0f;

    std::vector<Ref<IMixedMotion>> _motions;
    Vec3 _startPosition{0.0f};
    Vec3 _targetPosition{0.0f};
    Quat _startRotation = kNoRotation;
    Quat _targetRotation = kNoRotation;
};

}  // namespace quendrel
