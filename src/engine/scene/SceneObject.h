#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Services.h"
#include "engine/data/Described.h"
#include "engine/scene/Layer.h"

namespace quendrel {

class ChangedObjects;
class Component;

inline constexpr std::string_view kUntagged = "Untagged";

/// Scale is applied along the object's own axes only: a turned child of a stretched parent is not sheared.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

enum class Search { ActiveOnly, InactiveToo };

/// A named place in the scene's tree. It owns its children and its components.
class SceneObject final : public Trackable {
public:
    enum class Keep { WorldPose, LocalPose };

    SceneObject(Services& services, std::string name);
    ~SceneObject() override;

    static void Describe(Schema<SceneObject>& schema);

    const std::string& Name() const { return _name; }
    std::string Label() const override;  ///< Its path.
    Services& GetServices() const { return _services; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) {
        if (std::exchange(_layer, layer) != layer) TellWatcher();
    }

    /// Switched on, and so is everything above it.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    void SetActive(bool active);

    /// It goes, with all below it, at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

    /// Null at the top of a scene or a template.
    SceneObject* Parent() const { return _parent && !_parent->_isSceneRoot ? _parent : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    SceneObject& AddChild(std::string name);

    /// By names from here ("Lid/Hinge", "../Bell", ".") or from the top of the scene ("/Store").
    /// Empty when the path leads nowhere, or to more than one object.
    Ref<SceneObject> Find(std::string_view path);

    const Pose& LocalPose() const { return _local; }
    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position) { SetLocalPose({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose({_local.position, rotation, _local.scale}); }
    void SetLocalScale(const Vec3& scale) { SetLocalPose({_local.position, _local.rotation, scale}); }

    const Pose& WorldPose() const { return _isWorldStale ? RefreshWorldPose() : _world; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Mat4 WorldMatrix() const;
    Vec3 PointToWorld(const Vec3& point) const;
    Vec3 PointToLocal(const Vec3& point) const;
    Vec3 VectorToLocal(const Vec3& vector) const;

    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return WorldPose(), _poseVersion; }

    /// For whoever keeps a copy of this object's pose and layer, and would rather not ask every object whether they
    /// have changed: from now on the object puts itself on `changes` when it moves after its pose was read, or
    /// changes layer. An object has one watcher; the last to ask is it.
    void Watch(ChangedObjects& changes);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The file that calls this includes Schema.h.
    template <class T>
    T& Add() {
        Component& component = Attach(TypeOf<T>());
        Wake();
        return static_cast<T&>(component);
    }

    /// The first component that is a `T`, which may be an interface; empty when there is none.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;

    /// These look at this object first. What is below it is searched in file order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    Ref<T> GetInParents() const;

    /// This object and all below it, in file order.
    std::vector<SceneObject*> Subtree();

private:
    friend class Scene;
    friend class ObjectBuilder;
    friend class ObjectCloner;
    friend class ChangedObjects;

    Component& Attach(const TypeInfo& type);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Release();

    /// Works out anew what is active below here, and lets the components know.
    void Wake();
    void CollectChanged(std::vector<Component*>& changed);

    void MarkWorldStale();
    void TellWatcher();
    const Pose& RefreshWorldPose() const;

    Services& _services;
    std::string _name;
    std::string _tag{kUntagged};
    Layer _layer;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;

    Pose _local;
    mutable Pose _world;
    mutable std::uint32_t _poseVersion = 0;
    mutable bool _isWorldStale = true;
    Ref<ChangedObjects> _watcher;
    bool _isOnWatchersList = false;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isSceneRoot = false;
    bool _isDoomed = false;
};

/// The objects watched by one owner that have moved or changed layer since it last took them.
class ChangedObjects final : public Trackable {
public:
    /// Each once, whatever it did since.
    std::vector<Ref<SceneObject>> Take();

private:
    friend class SceneObject;

    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace quendrel
