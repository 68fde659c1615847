#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Region.h"
#include "engine/scene/SceneObject.h"

namespace quendrel {

/// Where a moving sphere first touches a shape.
struct Touch {
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;  ///< That the sphere's centre has travelled.
};

/// A convex solid. Capsules and cylinders stand along their own Y axis, with their radius in X and Z.
struct Shape {
    enum class Kind { Box, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 halfSize{0.5f};
    Vec3 center{0.0f};
    Quat rotation = kNoRotation;

    /// Carried from an object's space into the world's. A round shape stays round, by the larger of its scales.
    Shape Placed(const Pose& pose) const;

    /// A sphere that overlaps the shape from the start touches nothing. `direction` is of unit length.
    std::optional<Touch> Sweep(const Vec3& origin, float radius, const Vec3& direction, float reach) const;

    Region Bounds() const;

    /// Of an upright prism that just holds it, in its own space: the lower and the upper end of each edge in turn,
    /// clockwise from above.
    std::vector<Vec3> PrismCorners() const;

    /// Of the largest sphere that fits inside.
    float InnerRadius() const { return glm::min(halfSize.x, glm::min(halfSize.y, halfSize.z)); }
};

}  // namespace quendrel
