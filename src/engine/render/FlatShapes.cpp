/*
 * Builds boxes, quads and extruded outlines around the origin as lists of four-cornered faces; a
 * triangle repeats its last corner. Boxes and quads pass each face through FaceThrough, which maps
 * the texture and settles the winding, while outlines are cut by Triangulate and wind their own
 * corners. Flatten comes after the last change to a face's corners.
 */
#include <algorithm>

#include "engine/render/PartShapes.h"

namespace quendrel {
namespace {

/// A side of a box, and which ways are right and up for someone who looks at it.
struct SideAxes {
    Vec3 normal;
    Vec3 right;
    Vec3 up;
};

// In the order of `BoxSide`.
constexpr std::array<SideAxes, 6> kSides{{
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}},
    {{0, 1, 0}, {-1, 0, 0}, {0, 0, -1}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
}};
constexpr const SideAxes& kFrontSide = kSides.back();
constexpr float kThinnest = 1e-5f;

/// Faces away from the origin, with the texture that is seen through `side` of a box of `size`.
MeshFace FaceThrough(const std::array<Vec3, 4>& corners, const SideAxes& side, const Vec3& size) {
    MeshFace face;
    for (std::size_t index = 0; index < face.size(); ++index) {
        // Runs from -0.5 to 0.5 across the box: x = 1 on a width of 2 gives 0.5, so u is 1 where
        // right is +X. The lower bound keeps a quad's zero depth from dividing 0 by 0.
        const Vec3 share = corners[index] / glm::max(size, kThinnest);
        face[index].position = corners[index];
        face[index].uv = {0.5f + glm::dot(share, side.right), 0.5f - glm::dot(share, side.up)};
    }
    if (glm::dot(NormalOf(face), side.normal) < 0.0f) Rewind(face);
    Flatten(face);
    return face;
}

void AddBevels(std::vector<MeshFace>& faces, const Vec3& size, float bevel) {
    const Vec3 inner = size * 0.5f - bevel;
    for (std::size_t first = 0; first < kSides.size(); ++first) {
        // Opposite sides are neighbours in kSides, so this starts at the next axis: at 2 for 0 and
        // 1, at 4 for 2 and 3. That gives each of the 12 edges once, and the loop inside each of
        // the 8 corners.
        for (std::size_t second = (first / 2 + 1) * 2; second < kSides.size(); ++second) {
            const Vec3 a = kSides[first].normal;
            const Vec3 b = kSides[second].normal;
            const Vec3 middle = (a + b) * inner;
            const Vec3 along = glm::cross(a, b) * inner;
            faces.push_back(FaceThrough({middle - along + a * bevel, middle + along + a * bevel,
                                         middle + along + b * bevel, middle - along + b * bevel},
                                        kSides[second], size));
            for (std::size_t third = (second / 2 + 1) * 2; third < kSides.size(); ++third) {
                const Vec3 c = kSides[third].normal;
                const Vec3 tip = middle + c * inner;
                faces.push_back(FaceThrough({tip + a * bevel, tip + b * bevel, tip + c * bevel, tip + c * bevel},
                                            kSides[third], size));
            }
        }
    }
}

// Twice the signed area of the triangle: 1 for (0,0), (1,0), (0,1), negative when clockwise, 0
// when the points lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts ears off an anticlockwise polygon. One that crosses itself is left with a hole.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> points) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t tip = 0; points.size() >= 3 && tip < points.size();) {
        const Vec2 a = points[(tip + points.size() - 1) % points.size()];
        const Vec2 b = points[tip];
        const Vec2 c = points[(tip + 1) % points.size()];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A tip that bends inward, or whose triangle holds another point, is no ear.
        if (Turn(a, b, c) < 0.0f || std::ranges::any_of(points, isInside)) {
            ++tip;
            continue;
        }
        triangles.push_back({a, b, c});
        // The search starts over after a cut, since that can turn a neighbour into an ear. It ends
        // with two points left, or when a full round finds no ear.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(std::exchange(tip, 0)));
    }
    return triangles;
}

}  // namespace

std::vector<MeshFace> BoxFaces(const Vec3& size, const ModelPart& part) {
    const Vec3 half = size * 0.5f;
    // At most half the shortest side, or the inner box would turn inside out: a bevel of 0.3 on a
    // side of 0.2 becomes 0.1.
    const float bevel = std::min({part.bevel, half.x, half.y, half.z});
    std::vector<MeshFace> faces;
    for (std::size_t index = 0; index < kSides.size(); ++index) {
        if (std::ranges::count(part.omit, static_cast<BoxSide>(index)) > 0) continue;
        const SideAxes& side = kSides[index];
        const Vec3 middle = side.normal * half;
        const Vec3 right = side.right * (half - bevel);
        const Vec3 up = side.up * (half - bevel);
        faces.push_back(FaceThrough(
            {middle - right + up, middle + right + up, middle + right - up, middle - right - up}, side, size));
    }
    if (bevel > 0.0f) AddBevels(faces, size, bevel);

    for (MeshFace& face : faces) {
        for (MeshVertex& corner : face) {
            // The bottom keeps its width and the top takes the full taper: with 0.5, a corner at
            // half height keeps 0.75 of its x. The texture is mapped already, so it narrows along.
            const Vec2 narrowing = Lerp(Vec2(1.0f), part.taper, 0.5f + corner.position.y / std::max(size.y, kThinnest));
            corner.position *= Vec3(narrowing.x, 1.0f, narrowing.y);
        }
        Flatten(face);
    }
    return faces;
}

std::vector<MeshFace> QuadFaces(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {FaceThrough({{{half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0}, {half.x, -half.y, 0}}},
                        kFrontSide, {size, 0.0f})};
}

std::vector<MeshFace> OutlineFaces(std::vector<Vec2> outline, float depth) {
    Aabb bounds;
    float area = 0.0f;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        bounds.Add(Vec3(outline[index], 0.0f));
        // Adds up to twice the signed area, wherever the origin lies. Below 0 the outline runs
        // clockwise, and is reversed because Triangulate and the side walls count on the other
        // direction.
        area += Turn({}, outline[index], outline[(index + 1) % outline.size()]);
    }
    if (area < 0.0f) std::ranges::reverse(outline);

    const Vec2 extent = glm::max(bounds.max - bounds.min, kThinnest);
    const auto corner = [&](Vec2 point, float side) {
        // u grows towards -X, as on the front of a box. The back uses the same values, so it shows
        // the texture mirrored.
        return MeshVertex{{point, side * depth * 0.5f}, {}, (Vec2(bounds.max) - point) / extent};
    };
    std::vector<MeshFace> faces;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        faces.push_back({corner(a, 1), corner(b, 1), corner(c, 1), corner(c, 1)});
        faces.push_back({corner(c, -1), corner(b, -1), corner(a, -1), corner(a, -1)});
    }
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index];
        const Vec2 b = outline[(index + 1) % outline.size()];
        faces.push_back({corner(a, 1), corner(a, -1), corner(b, -1), corner(b, 1)});
    }
    std::ranges::for_each(faces, Flatten);
    return faces;
}

}  // namespace quendrel
