/*
 * Builds a model's mesh part by part. Each part's shape is made once, about its own origin, and
 * then added at every place where the part is repeated, turned around or mirrored. Colour, texture
 * coordinates and glow are filled in per copy, after the face has been moved into the model's
 * space. Parts that are opaque and not too bright also leave a box per copy in the mesh's solids.
 */
#include "engine/render/PartMesher.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/PartShapes.h"

namespace quendrel {
namespace {

constexpr float kBrightestSolid = 0.5f;      // What glows more is a lamp, and casts no shadow.
constexpr float kWidestUnseenBevel = 0.02f;  // Metres.
// Within about 8 degrees of straight up or down.
constexpr float kLevelCosine = 0.99f;
constexpr float kThinnestSolid = 0.001f;

// Rings from the bottom pole to the top, as radius and height. With 8 sides there are 4 bands and
// so 5 rings; for radius 1 they begin at (0, -1), pass (1, 0) in the middle and end at (0, 1).
std::vector<Vec2> SphereRings(float radius, int sides) {
    const int bands = std::max(sides / 2, 4);
    std::vector<Vec2> rings;
    for (int ring = 0; ring <= bands; ++ring) {
        const float angle = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(bands);
        rings.emplace_back(std::sin(angle) * radius, -std::cos(angle) * radius);
    }
    return rings;
}

std::vector<MeshFace> FacesOf(const ModelPart& part) {
    if (part.box) return BoxFaces(glm::abs(*part.box), part);
    // The corners may come in any order. Only their distance matters here; PlacesOf adds the
    // middle between them.
    if (part.from && part.to) return BoxFaces(glm::abs(*part.to - *part.from), part);
    if (part.quad) return QuadFaces(*part.quad);
    if (part.sphere) return LatheFaces(SphereRings(*part.sphere, part.sides), part.sides);
    if (part.cylinder) {
        const float radius = part.cylinder->x;
        const float top = part.cylinder->y * 0.5f;
        // The first and last rings have no radius, which closes the ends with caps.
        return LatheFaces({{0.0f, -top}, {radius, -top}, {radius, top}, {0.0f, top}}, part.sides);
    }
    if (!part.outline.empty()) return OutlineFaces(part.outline, part.depth);
    if (!part.loft.empty()) return LoftFaces(part.loft, part.sides);
    if (!part.tube.empty()) return TubeFaces(part.tube, part.radius, part.sides);
    return LatheFaces(part.lathe, part.sides);
}

// One matrix per copy: `around` times `repeat`, and twice that with a mirror. The turn and scale
// act on the shape first, then it is moved, and last the whole is turned about the model's
// vertical axis, so `at` and `step` turn along with each spoke.
std::vector<Mat4> PlacesOf(const ModelPart& part) {
    const Vec3 origin = part.at + (part.from && part.to ? (*part.from + *part.to) * 0.5f : Vec3(0.0f));
    const Mat4 shaped = glm::scale(glm::mat4_cast(part.turn), part.scale);
    std::vector<Mat4> places;
    for (int spoke = 0; spoke < part.around; ++spoke) {
        const float degrees = 360.0f * static_cast<float>(spoke) / static_cast<float>(part.around);
        for (int copy = 0; copy < part.repeat; ++copy) {
            const Vec3 position = origin + part.step * static_cast<float>(copy);
            places.push_back(glm::translate(glm::mat4_cast(AngleAxis(degrees, kUp)), position) * shaped);
            if (!part.mirror) continue;
            Mat4 mirror(1.0f);
            // Negates one axis of the model, not of the part: with X, a part at x = 2 gets a twin
            // at x = -2. Transformed sees the negative determinant and corrects the winding.
            mirror[static_cast<int>(*part.mirror)] *= -1.0f;
            places.push_back(mirror * places.back());
        }
    }
    return places;
}

/// By the place in the model, so that a pattern runs on from one part to the next.
void Tile(MeshFace& face, Vec2 metres) {
    const Vec3 normal = NormalOf(face);
    // A level face has a normal nearly parallel to kUp, and their cross product would be too short
    // to give a direction.
    const Vec3 right = std::abs(normal.y) > kLevelCosine ? kRight : Normalized(glm::cross(normal, kUp));
    const Vec3 down = glm::cross(normal, right);
    for (MeshVertex& corner : face) {
        // One unit of texture per tile: with tiles 0.5 wide, a corner 2 along `right` gets 4.
        corner.uv = Vec2(glm::dot(corner.position, right), glm::dot(corner.position, down)) / metres;
    }
}

void AddCopy(Mesh& mesh, const std::vector<MeshFace>& faces, const Mat4& place, const ModelPart& part,
             const Material& material) {
    const Pixel color = ToPixel(ToVec4(material.color) * ToVec4(part.color));
    for (const MeshFace& plain : faces) {
        MeshFace face = Transformed(plain, place);
        // A face without area shows nothing and has no normal for Flatten and Tile to work from.
        if (SquaredLength(NormalOf(face)) == 0.0f) continue;
        for (MeshVertex& corner : face) {
            // Fits 0 to 1 into the part's piece of the texture. Tile, further down, replaces the
            // result.
            corner.uv = glm::mix(Vec2(part.uv.x, part.uv.y), Vec2(part.uv.z, part.uv.w), corner.uv);
            corner.color = color;
            corner.glow = Clamp01(part.glow.value_or(material.glow));
        }
        if (part.flat) Flatten(face);
        if (material.tile) Tile(face, *material.tile);
        mesh.Add(material.texture, material.blend, face);

        if (!material.twoSided || material.blend == Blend::Liquid) continue;
        // The back is a second face with reversed winding. Rewind leaves normals alone, so they
        // are negated here, after Flatten has had its say.
        Rewind(face);
        for (MeshVertex& corner : face) corner.normal = -corner.normal;
        mesh.Add(material.texture, material.blend, face);
    }
}

void AddPart(Mesh& mesh, const ModelPart& part, const Material& material) {
    const std::vector<MeshFace> faces = FacesOf(part);
    Aabb bounds;
    for (const MeshFace& face : faces) {
        for (const MeshVertex& corner : face) bounds.Add(corner.position);
    }
    const bool isSolid = material.blend == Blend::Opaque && part.glow.value_or(material.glow) < kBrightestSolid &&
                         part.tube.empty() && !bounds.IsEmpty();
    // Such a shape fills its bounds; a wide bevel, a taper or a round shape leaves gaps at the
    // edges.
    const bool isExact =
        (part.box || part.from || part.quad) && part.bevel <= kWidestUnseenBevel && part.taper == Vec2(1.0f);

    for (const Mat4& place : PlacesOf(part)) {
        AddCopy(mesh, faces, place, part, material);
        if (!isSolid) continue;
        // A flat shape has a half size of zero along one axis, which would make a matrix without
        // an inverse.
        const Vec3 halfSize = glm::max(bounds.HalfSize(), kThinnestSolid);
        mesh.solids.push_back({glm::scale(glm::translate(place, bounds.Center()), halfSize), isExact});
    }
    // A mesh has one fill range, so the last liquid part decides it.
    if (material.blend == Blend::Liquid) mesh.fillRange = material.fill;
}

}  // namespace

std::shared_ptr<const Mesh> MeshOfParts(std::span<const ModelPart> parts, Asset<Material> fallback) {
    // Must outlive the loop, since `usual` may refer to it.
    const Material plain;
    auto mesh = std::make_shared<Mesh>();
    const Material& usual = fallback ? *fallback : plain;
    for (const ModelPart& part : parts) AddPart(*mesh, part, part.material ? *part.material : usual);
    return mesh;
}

}  // namespace quendrel
