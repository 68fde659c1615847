/*
 * Tests boxes against the six planes of a camera's view, taken from the matrix that maps what it
 * sees to between -w and w on each axis.
 */
#pragma once

#include <algorithm>
#include <array>

#include "engine/render/Aabb.h"

namespace quendrel {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    }

    bool MaySee(const Aabb& bounds) const {
        const Vec4 center{bounds.Center(), 1.0f};
        const Vec3 half = bounds.HalfSize();
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            // Measures the corner farthest along the plane's normal, so a box outside near an edge
            // may still pass.
            return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0.0f;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

}  // namespace quendrel
