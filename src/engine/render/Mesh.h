#pragma once

#include <vector>

#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFace.h"

namespace quendrel {

/// The faces of a mesh that are drawn alike.
struct MeshSurface {
    Ref<const Texture> texture;  ///< Empty for plain white.
    Blend blend = Blend::Opaque;
    std::vector<MeshFace> faces;
};

/// A box that casts a part's shadow, when the mesh is scenery.
struct MeshSolid {
    Mat4 cubeToMesh;  ///< From the cube that spans -1 to 1.
    bool isExact;     ///< Whether the part fills it.
};

/// Faces to draw, built from a model's parts or while the game runs.
class Mesh final : public Trackable {
public:
    /// A face that is not within reach of any camera is left out.
    void Add(Ref<const Texture> texture, Blend blend, const MeshFace& face);

    /// A rectangle in the XY plane (+Y up) that is seen when looking along +Z, as a glyph of a text is.
    /// `uvMin` belongs to its top left corner.
    void AddRectangle(Ref<const Texture> texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color,
                      float glow);
    void Clear();

    const std::vector<MeshSurface>& Surfaces() const { return _surfaces; }
    const Aabb& Bounds() const { return _bounds; }
    int Version() const { return _version; }

    std::vector<MeshSolid> solids;
    Vec2 fillRange{0.0f, 1.0f};  ///< Of its liquid's material.

private:
    std::vector<MeshSurface> _surfaces;
    Aabb _bounds;
    int _version = 0;
};

}  // namespace quendrel
