/*
 * Gathers faces into one surface for each pair of texture and blend, and keeps the bounds and
 * version in step with them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace quendrel {

void Mesh::Add(Ref<const Texture> texture, Blend blend, const MeshFace& face) {
    if (!IsWithinReach(face)) return;
    auto surface = std::ranges::find_if(
        _surfaces, [&](const MeshSurface& known) { return known.texture == texture && known.blend == blend; });
    // Inserting may move the surfaces, so the search goes on with the iterator that it returns.
    if (surface == _surfaces.end()) surface = _surfaces.insert(surface, {texture, blend, {}});
    surface->faces.push_back(face);
    for (const MeshVertex& corner : face) _bounds.Add(corner.position);
    ++_version;
}

void Mesh::AddRectangle(Ref<const Texture> texture, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color,
                        float glow) {
    const auto corner = [&](float x, float y, float u, float v) {
        return MeshVertex{{x, y, 0.0f}, -kForward, {u, v}, ToPixel(ToVec4(color)), glow};
    };
    Add(texture, Blend::Transparent,
        {corner(min.x, max.y, uvMin.x, uvMin.y), corner(max.x, max.y, uvMax.x, uvMin.y),
         corner(max.x, min.y, uvMax.x, uvMax.y), corner(min.x, min.y, uvMin.x, uvMax.y)});
}

void Mesh::Clear() {
    _surfaces.clear();
    solids.clear();
    _bounds = {};
    // Counts on instead of returning to 0, so a mesh that is cleared and refilled does not repeat
    // an earlier version.
    ++_version;
}

}  // namespace quendrel
