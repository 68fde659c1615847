/*
 * Keeps the scene tree: who owns whom, which objects are active, and where each stands in the
 * world. A new local pose or parent only marks world poses stale down the branch, and WorldPose
 * works them out at the next read, parents first. A change of active flag, parent or components
 * goes through Wake, which settles the flags and then lets the components follow. Destroy merely
 * queues the object with the Scene, which later takes it out by Release.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace quendrel {
namespace {

/// An axis that is scaled to nothing has no inverse; it is left as it is.
Vec3 Unscale(const Vec3& vector, const Vec3& scale) {
    // A zero in the scale is swapped for one before dividing: (6, 5, 4) under scale (2, 0, 1)
    // gives (3, 5, 4).
    return vector / glm::mix(scale, Vec3(1.0f), glm::equal(scale, Vec3(0.0f)));
}

SceneObject* OnlyChildNamed(const SceneObject& parent, std::string_view name) {
    const auto isNamed = [name](const auto& child) { return child->Name() == name; };
    if (std::ranges::count_if(parent.Children(), isNamed) != 1) return nullptr;
    return std::ranges::find_if(parent.Children(), isNamed)->get();
}

}  // namespace

SceneObject::SceneObject(Services& services, std::string name) : _services(services), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::Describe(Schema<SceneObject>& schema) { schema.Operation("SetActive", &SceneObject::SetActive); }

// The scene root's name is empty, so Hinge below Lid reads "/Lid/Hinge", a path that Find takes;
// in a template there is no leading slash.
std::string SceneObject::Label() const { return _parent ? _parent->Label() + "/" + _name : _name; }

void SceneObject::SetActive(bool active) {
    if (std::exchange(_isActiveSelf, active) != active) Wake();
}

void SceneObject::Destroy() {
    if (!std::exchange(_isDoomed, true)) _services.Use<Scene>().Doom(*this);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Copied, and read before Release cuts the tie to the old parent, since adoption makes the
    // stored world pose stale.
    const Pose world = WorldPose();
    SceneObject& adopter = parent ? *parent : _services.Use<Scene>().Root();
    adopter.Adopt(Release());
    if (keep == Keep::WorldPose) {
        SetLocalPose({adopter.PointToLocal(world.position), glm::inverse(adopter.Rotation()) * world.rotation,
                      Unscale(world.scale, adopter.WorldPose().scale)});
    }
    Wake();
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = Adopt(std::make_unique<SceneObject>(_services, std::move(name)));
    child._layer = _layer;
    child.Wake();
    return child;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    if (path.starts_with('/')) {
        while (object->_parent) object = object->_parent;
        // A template has no scene root on top, so a path from the top leads nowhere inside one.
        if (!object->_isSceneRoot) return nullptr;
        path.remove_prefix(1);
    }
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".") object = step == ".." ? object->_parent : OnlyChildNamed(*object, step);
    }
    // The scene root may be passed on the way, as by "../Bell" from a top object, but is no answer
    // itself.
    return object && !object->_isSceneRoot ? object : nullptr;
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose.position == _local.position && pose.rotation == _local.rotation && pose.scale == _local.scale) return;
    _local = pose;
    MarkWorldStale();
}

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& world = WorldPose();
    const glm::mat3 axes = glm::mat3_cast(world.rotation);
    return {Vec4(axes[0] * world.scale.x, 0.0f), Vec4(axes[1] * world.scale.y, 0.0f),
            Vec4(axes[2] * world.scale.z, 0.0f), Vec4(world.position, 1.0f)};
}

Vec3 SceneObject::PointToWorld(const Vec3& point) const {
    const Pose& world = WorldPose();
    return world.position + world.rotation * (world.scale * point);
}

Vec3 SceneObject::PointToLocal(const Vec3& point) const { return VectorToLocal(point - Position()); }

Vec3 SceneObject::VectorToLocal(const Vec3& vector) const {
    return Unscale(glm::inverse(Rotation()) * vector, WorldPose().scale);
}

std::vector<SceneObject*> SceneObject::Subtree() {
    std::vector<SceneObject*> objects{this};
    for (const auto& child : _children) std::ranges::copy(child->Subtree(), std::back_inserter(objects));
    return objects;
}

Component& SceneObject::Attach(const TypeInfo& type) {
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create().release()));
    component._object = this;
    component._type = &type;
    return component;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->MarkWorldStale();
    return *_children.emplace_back(std::move(child));
}

// The object must have a parent. Whoever lets go of the returned pointer frees the object with its
// whole branch.
std::unique_ptr<SceneObject> SceneObject::Release() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// The flags settle before any callback runs, and each component reads them afresh when its turn comes,
// so a callback may itself switch, move or add objects.
void SceneObject::Wake() {
    std::vector<Component*> changed;
    CollectChanged(changed);
    for (Component* component : changed) component->FollowState();
}

void SceneObject::CollectChanged(std::vector<Component*>& changed) {
    _isActive = _isActiveSelf && (_isSceneRoot || (_parent && _parent->_isActive));
    // Listed even when the flag stays the same, since Add wakes the object for a component that is
    // new on it.
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) {
        // A child whose flag is already right is skipped with all below it: one switched off by
        // itself stays out when its parent is switched on.
        if (child->_isActive != (_isActive && child->_isActiveSelf)) child->CollectChanged(changed);
    }
}

// Whatever is fresh has fresh parents, so an object that goes stale tells everything below it.
void SceneObject::MarkWorldStale() {
    // Being stale already means that all below is stale too, so further moves before the next read
    // stop here and tell no watcher.
    if (std::exchange(_isWorldStale, true)) return;
    TellWatcher();
    for (const auto& child : _children) child->MarkWorldStale();
}

void SceneObject::Watch(ChangedObjects& changes) {
    if (_watcher == &changes) return;
    _watcher = changes;
    // The flag spoke for the former watcher's list; left set, it would keep the object off the new
    // one.
    _isOnWatchersList = false;
}

void SceneObject::TellWatcher() {
    if (!_watcher || std::exchange(_isOnWatchersList, true)) return;
    _watcher->_objects.emplace_back(*this);
}

std::vector<Ref<SceneObject>> ChangedObjects::Take() {
    for (const Ref<SceneObject>& object : _objects) {
        if (object) object->_isOnWatchersList = false;
    }
    return std::exchange(_objects, {});
}

const Pose& SceneObject::RefreshWorldPose() const {
    _world = _local;
    if (_parent) {
        // Refreshes stale parents first. With a parent at (10, 0, 0), unturned and of scale 2, the
        // local position (1, 0, 0) becomes (12, 0, 0).
        const Pose& above = _parent->WorldPose();
        _world = {_parent->PointToWorld(_local.position), above.rotation * _local.rotation, above.scale * _local.scale};
    }
    _isWorldStale = false;
    ++_poseVersion;
    return _world;
}

}  // namespace quendrel
