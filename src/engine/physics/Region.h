/*
 * Holds an axis-aligned box by its lowest and highest corners, and joins or compares two such
 * boxes axis by axis.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Described.h"

namespace quendrel {

/// A box along the axes, written as two opposite corners: `[[-4, 0, -3.8], [3, 2.9, 5]]`.
struct Region {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Region Around(const Vec3& center, const Vec3& extent) { return {center - extent, center + extent}; }

    Region Joined(const Region& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // Boxes that merely share a face count as overlapping, since equality passes: 0 to 1 and 1 to
    // 2 meet at 1.
    bool Overlaps(const Region& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    void Read(const DataNode& node, const Reader& reader);
};

}  // namespace quendrel
