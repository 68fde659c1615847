/*
 * Copies a tree in two passes: `CopyTree` makes all objects and components and records each pair,
 * then `Clone` copies the fields. The copy is placed and woken only after that, so its callbacks
 * find it complete.
 */
#include "engine/scene/ObjectCloner.h"

#include "engine/scene/CopyBudget.h"
#include "engine/scene/Scene.h"

namespace quendrel {

Trackable& ObjectCloner::Clone(const SceneObject& original, const Trackable& wanted, const Placement& placement) {
    original.GetServices().Use<CopyBudget>().Spend(original);
    ObjectCloner cloner;
    std::unique_ptr<SceneObject> tree = cloner.CopyTree(original);
    // Waits for the whole tree, because a field may refer to an object or component that is copied
    // later than its owner.
    for (const auto& [from, to] : cloner._components) {
        from->Type().CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), cloner._copies);
    }

    SceneObject& parent = placement.parent ? *placement.parent : original.GetServices().Use<Scene>().Root();
    SceneObject& copy = parent.Adopt(std::move(tree));
    // Position and rotation are in the world, so they are set once the copy has its parent.
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    copy._isActiveSelf = placement.active.value_or(original._isActiveSelf);
    copy.Wake();
    // `at` throws when `wanted` is not part of the original's tree.
    return *cloner._copies.at(&wanted);
}

std::unique_ptr<SceneObject> ObjectCloner::CopyTree(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original._services, original._name);
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_local = original._local;
    copy->_isActiveSelf = original._isActiveSelf;
    _copies.emplace(&original, copy.get());

    for (const auto& component : original._components) {
        // The twin has only its defaults here; its described fields follow in `Clone`.
        Component& twin = copy->Attach(component->Type());
        twin._nickname = component->_nickname;
        twin._isEnabled = component->_isEnabled;
        _copies.emplace(component.get(), &twin);
        _components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original._children) copy->Adopt(CopyTree(*child));
    return copy;
}

}  // namespace quendrel
