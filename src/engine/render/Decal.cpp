/*
 * Draws a texture on a flat quad just above its object's XZ plane, built at the first request and
 * kept.
 */
#include "engine/render/Decal.h"

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr float kLift = 0.004f;  // Metres: enough to win against the surface under it.

}  // namespace

void Decal::Describe(Schema<Decal>& schema) {
    schema.Field("texture", &Decal::_texture).Required();
    schema.Field("size", &Decal::_size);
    schema.Field("color", &Decal::color);
}

const Mesh* Decal::MeshToDraw(const Vec3&) {
    if (_mesh.Surfaces().empty()) {
        const auto corner = [this](float u, float v) {
            return MeshVertex{{(u - 0.5f) * _size.x, kLift, (0.5f - v) * _size.y}, kUp, {u, v}};
        };
        _mesh.Add(_texture, Blend::Transparent, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
    // Set on each call, so a new color shows in the next drawing, whereas _size and _texture are
    // read only while the mesh is empty.
    _appearance.tint = color;
    return &_mesh;
}

}  // namespace quendrel
