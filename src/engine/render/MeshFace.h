#pragma once

#include <array>

#include "engine/render/Bitmap.h"

namespace quendrel {

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f};
    Vec2 uv{0.0f};
    Pixel color{255};
    float glow = 0.0f;
    Vec2 lightmapUv{0.0f};  ///< Of scenery alone.
};

/// Corners run clockwise as seen from the front. A triangle repeats its last corner.
using MeshFace = std::array<MeshVertex, 4>;

/// Of length 1, or zero for a face without area.
Vec3 NormalOf(const MeshFace& face);

/// False for what only damaged data gives: a corner that is kilometres away, or not a number.
bool IsWithinReach(const MeshFace& face);

/// Gives every corner the face's own normal.
void Flatten(MeshFace& face);

/// Makes the back the front, leaving the normals alone.
void Rewind(MeshFace& face);

/// Its front stays its front, even in a mirror.
MeshFace Transformed(MeshFace face, const Mat4& matrix);

}  // namespace quendrel
