#pragma once

#include <optional>

#include "engine/data/TypeInfo.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// What a copy has that differs from its original. Position and rotation are in the world.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
    std::optional<bool> active{};
};

/// Copies an object and all below it into the scene. Described fields are copied, and references to anything
/// inside the original point at its copy.
class ObjectCloner {
public:
    /// Answers the copy of `wanted`, which is `original` or something in it. An active copy has been through
    /// its creation steps by then; its start steps come later.
    static Trackable& Clone(const SceneObject& original, const Trackable& wanted, const Placement& placement);

private:
    std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

    CloneMap _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace quendrel
