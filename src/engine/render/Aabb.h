/*
 * Gathers points and boxes into one axis-aligned box and answers overlap, distance and transform
 * queries about it.
 */
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace quendrel {

/// A box along the axes, which starts out holding nothing.
struct Aabb {
    // Starting from opposite extremes lets the first Add set both corners without a special case.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Aabb Around(const Vec3& center, const Vec3& halfSize) { return {center - halfSize, center + halfSize}; }

    // X alone is enough to tell, since Add widens all three axes together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 HalfSize() const { return (max - min) * 0.5f; }

    void Add(const Vec3& point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    void Add(const Aabb& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Aabb Grown(float margin) const { return {min - margin, max + margin}; }

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    // Zero for a point inside, which the clamp leaves in place; (3, 0, 0) against a box from -1 to
    // 1 gives 4.
    float SquaredDistanceTo(const Vec3& point) const { return SquaredLength(point - glm::clamp(point, min, max)); }

    // Returns a box around the turned box, so it can grow with each turn. It needs a box that
    // holds something, as the HalfSize of an empty one overflows.
    Aabb Transformed(const Mat4& matrix) const {
        const Vec3 half = HalfSize();
        return Around(matrix * Vec4(Center(), 1.0f),
                      glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    }
};

}  // namespace quendrel
