#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Mover.h"
#include "engine/physics/Solid.h"

namespace quendrel {

/// What physics keeps of a collider while it is switched on, and the state of the object that this was made from.
struct ColliderEntry {
    ColliderEntry(Collider& source, std::uint64_t serial) : collider(source), object(source.Object()), id(serial) {}

    bool MeetsLayerOf(const ColliderEntry& other) const { return meets.Contains(other.layer); }
    bool CollidesWith(const ColliderEntry& other) const {
        return (mover || other.mover) && !isTrigger && !other.isTrigger && MeetsLayerOf(other);
    }

    Collider& collider;
    SceneObject& object;
    std::uint32_t poseVersion = 0;
    Layer layer;
    bool isStale = true;
    bool isTrigger = false;
    bool hasBody = false;  ///< On or above its object.
    LayerMask meets;
    std::uint64_t id;  ///< Rises with each collider that is switched on; it orders everything, as no address may.
    Vec3 scale{1.0f};

    std::vector<Shape> localShapes;
    std::vector<std::unique_ptr<Solid>> solids;  ///< One for each of those.
    std::optional<Mover> mover;                  ///< While physics moves it.
};

}  // namespace quendrel
