#pragma once

#include <typeindex>

#include "engine/scene/Component.h"

namespace quendrel {

/// One motion, as the mixer sees it.
class IMixedMotion {
public:
    /// The weight that the mixer gives it.
    virtual float Multiplier() const = 0;
    virtual void SetMultiplier(float multiplier) = 0;

    virtual void UpdateMotion(float deltaTime) = 0;

    /// Each advances its spring.
    virtual Vec3 GetPosition(float deltaTime) = 0;
    virtual Quat GetRotation(float deltaTime) = 0;

protected:
    ~IMixedMotion() = default;
};

/// A component, as the motions see it.
class ISceneComponent {
public:
    virtual SceneObject& sceneObject() const = 0;
    SceneObject& transform() const { return sceneObject(); }
    virtual bool enabled() const = 0;
    virtual void enabled(bool value) = 0;

protected:
    ~ISceneComponent() = default;
};

class IMotionMixer : public ISceneComponent {
public:
    virtual Ref<SceneObject> TargetTransform() const = 0;
    virtual float WeightMultiplier() const = 0;
    virtual void SetWeightMultiplier(float weight) = 0;
    virtual void ResetMixer(Ref<SceneObject> targetTransform, const Vec3& pivotOffset, const Vec3& positionOffset,
                            const Vec3& rotationOffset) = 0;

    /// It holds one motion of each class, and ignores a second.
    virtual void AddMixedMotion(Ref<IMixedMotion> mixedMotion) = 0;
    virtual void RemoveMixedMotion(Ref<IMixedMotion> mixedMotion) = 0;

    template <class M>
    bool TryGetMotionOfType(Ref<M>& motion) const {
        motion = FindMotion(typeid(M)).template As<M>();
        return static_cast<bool>(motion);
    }

    template <class M>
    Ref<M> GetMotionOfType() const {
        Ref<M> motion;
        if (!TryGetMotionOfType(motion)) {
            Log::Error(
                "No motion of type ''T'' found, use ''TryGetMotionOfType'' instead if the expected motion can be "
                "null.");
        }
        return motion;
    }

protected:
    ~IMotionMixer() = default;

    virtual Ref<IMixedMotion> FindMotion(std::type_index type) const = 0;
};

}  // namespace quendrel
