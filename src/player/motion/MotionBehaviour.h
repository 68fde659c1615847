#pragma once

#include "player/motion/IMotionMixer.h"
#include "player/motion/Spring3D.h"

namespace quendrel {

/// One of the camera's motions: it sets the targets of two springs, and the mixer on its object reads them out.
/// It joins the mixer at its start step. Once disabled, it has left for good.
class MotionBehaviour : public Component, public IMixedMotion {
public:
    static void Describe(Schema<MotionBehaviour>& schema);

    float Multiplier() const final { return _externalMultiplier; }
    void SetMultiplier(float multiplier) final;
    float FinalMultiplier() const { return _multiplier * _externalMultiplier; }

    bool IgnoreParentMultiplier() const { return _ignoreParentMultiplier; }
    void SetIgnoreParentMultiplier(bool ignore);

    void SetTargetPosition(const Vec3& target, float multiplier = 1.0f);
    void SetTargetRotation(const Vec3& target, float multiplier = 1.0f);  ///< Euler degrees.

    Vec3 GetPosition(float deltaTime) override { return PositionSpring.Evaluate(deltaTime); }
    Quat GetRotation(float deltaTime) override { return FromEuler(RotationSpring.Evaluate(deltaTime)); }

    float _multiplier = 1.0f;  ///< Its own weight, beside the mixer's.
    Ref<IMotionMixer> MotionMixer;

protected:
    void OnStart() override { MotionMixer->AddMixedMotion(Ref(this)); }
    void OnDisable() override { MotionMixer->RemoveMixedMotion(Ref(this)); }

    void AdjustSprings(const SpringSettings& position, const SpringSettings& rotation);
    void ZeroTargets();
    bool AreSpringsIdle() const { return PositionSpring.IsIdle() && RotationSpring.IsIdle(); }

    Spring3D PositionSpring;
    Spring3D RotationSpring;

private:
    void OnCreate() final;

    virtual SpringSettings GetDefaultPositionSpringSettings() const { return SpringSettings::Default; }
    virtual SpringSettings GetDefaultRotationSpringSettings() const { return SpringSettings::Default; }

    bool _ignoreParentMultiplier = false;
    float _externalMultiplier = 1.0f;
};

}  // namespace quendrel
