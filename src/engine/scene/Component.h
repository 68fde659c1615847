#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// The steps that the scene runs again and again, in the order they come in a frame.
enum class Phase { FixedStep, Frame, Animate, LateFrame };

/// One behaviour of a scene object. docs/architecture.md tells when each callback comes.
///
/// A constructor only sets defaults: templates hold components that never come to life.
class Component : public Trackable {
public:
    SceneObject& Object() const { return *_object; }
    const TypeInfo& Type() const { return *_type; }
    std::string Label() const override;

    /// What follows the '#' in `BoxCollider#kept`, which tells two of a kind on one object apart.
    const std::string& Nickname() const { return _nickname; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active object: between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return _isRunning; }

    Vec3 Position() const { return _object->Position(); }
    Quat Rotation() const { return _object->Rotation(); }

    template <class T>
    Ref<T> Get() const {
        return _object->Get<T>();
    }

    /// The first `T` on an active object. It walks the whole scene: not for every frame.
    template <class T>
    Ref<T> FindInScene() const {
        return SceneRoot().GetInChildren<T>();
    }

    /// One of the engine's facilities: `Use<Physics>()`, `Use<Random>()`.
    template <class T>
    T& Use() const {
        return GetServices().Use<T>();
    }
    Services& GetServices() const { return _object->GetServices(); }

    /// Scaled seconds; inside a fixed step, that step's.
    float DeltaTime() const;
    double Time() const;

    /// The routine ends with this component, or when its object stops being active.
    RoutineHandle StartRoutine(Routine routine);

    /// Delayed calls and tweens end with this component, and go on while it is merely inactive.
    Tween After(float seconds, Action action);
    Tween AfterUnscaled(float seconds, Action action);

    /// A tween also ends with its target. It starts from the value as it is now.
    Tween TweenValue(const Trackable& target, float from, float to, float seconds, std::function<void(float)> set);
    Tween TweenPosition(SceneObject& target, const Vec3& to, float seconds);
    Tween TweenRotation(SceneObject& target, const Quat& to, float seconds);
    Tween TweenLocalScale(SceneObject& target, const Vec3& to, float seconds);

private:
    friend class SceneObject;
    friend class Scene;
    friend class ObjectBuilder;
    friend class ObjectCloner;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A step that is not overridden takes itself off the scene's list the first time it is called.
    virtual void OnFixedStep() { Skip(Phase::FixedStep); }
    virtual void OnFrame() { Skip(Phase::Frame); }
    virtual void OnAnimate() { Skip(Phase::Animate); }
    virtual void OnLateFrame() { Skip(Phase::LateFrame); }

    void Skip(Phase phase) { _skippedPhases |= 1U << static_cast<unsigned>(phase); }
    bool Skips(Phase phase) const { return (_skippedPhases & (1U << static_cast<unsigned>(phase))) != 0; }

    void FollowState();
    void Run(void (Component::*callback)());
    SceneObject& SceneRoot() const;

    SceneObject* _object = nullptr;
    const TypeInfo* _type = nullptr;
    std::string _nickname;
    unsigned _skippedPhases = 0;
    unsigned _listedPhases = 0;  ///< Those whose lists the scene has this on.
    std::uint64_t _startOrder = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _hasRoutines = false;
};

template <class T>
Ref<T> SceneObject::Get() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return {*found, component->GetLifetime()};
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAll() const {
    std::vector<Ref<T>> all;
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(*found, component->GetLifetime());
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetInChildren(Search search) const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_isActiveSelf) continue;
        if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Search search) const {
    std::vector<Ref<T>> all = GetAll<T>();
    for (const auto& child : _children) {
        if (search == Search::ActiveOnly && !child->_isActiveSelf) continue;
        for (const Ref<T>& found : child->GetAllInChildren<T>(search)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
}

}  // namespace quendrel
