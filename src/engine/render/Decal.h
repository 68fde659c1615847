#pragma once

#include "engine/render/Drawable.h"

namespace quendrel {

/// A stain that lies in its object's XZ plane, on whatever surface the object is put on.
class Decal final : public Drawable {
public:
    static void Describe(Schema<Decal>& schema);

    const Mesh* MeshToDraw(const Vec3& eye) override;

    Color color;

private:
    Asset<Texture> _texture;
    Vec2 _size{1.0f};  ///< Metres along X and Z.
    Mesh _mesh;
};

}  // namespace quendrel
