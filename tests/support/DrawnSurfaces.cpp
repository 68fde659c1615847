/*
 * Gathers the triangles of the shown models in world space and measures nearness and crossings
 * between them. ForEachShownModel finds the meshes, ForEachTriangle splits their faces and carries
 * them into the world, and the public functions either collect the result or keep the nearest.
 * FirstCrossing and GapBetween work on collected lists alone. Nothing is cached between calls, so
 * each answer is for the scene as it stands.
 */
#include "support/DrawnSurfaces.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Stage.h"

namespace quendrel {
namespace {

// Collects the layers of all overlay cameras, so that callers can leave out what is drawn over the
// world and not in it.
LayerMask Overlaid(const Stage& stage) {
    LayerMask overlaid;
    for (const Camera* camera : stage.cameras) {
        if (camera->overlay) overlaid = overlaid | camera->layers;
    }
    return overlaid;
}

/// A shadow or a stain laid flat on whatever is under it, which a thing standing there goes through unseen.
bool IsSpotOnTheSurfaceBelow(const MeshSurface& surface, const MeshFace& face) {
    const bool isSeenThrough = surface.blend == Blend::Transparent || surface.blend == Blend::Additive;
    // A y of 0.99 allows a lean of about 8 degrees. The face is judged in the mesh's own space,
    // before the object's rotation.
    return isSeenThrough && std::abs(NormalOf(face).y) > 0.99f;
}

/// Each model that is shown, with its mesh and where that stands in the world.
template <class Visit>
void ForEachShownModel(Services& services, const Visit& visit) {
    for (Drawable* drawable : services.Use<Stage>().drawables) {
        auto* model = dynamic_cast<Model*>(drawable);
        if (!model) continue;
        const SceneObject& object = drawable->Object();
        // Visitors rely on this check: they get a mesh that exists and has bounds.
        if (const Mesh* mesh = model->MeshToDraw(object.Position()); mesh && !mesh->Bounds().IsEmpty())
            visit(object, *mesh, model->MeshToWorld());
    }
}

/// Each face of the mesh that a thing could touch and that `isWanted` takes as the mesh has it, carried into the
/// world, as one triangle or two.
template <class IsWanted, class Visit>
void ForEachTriangle(const Mesh& mesh, const Mat4& toWorld, const IsWanted& isWanted, const Visit& visit) {
    for (const MeshSurface& surface : mesh.Surfaces()) {
        for (const MeshFace& face : surface.faces) {
            // Both tests see the face before it is transformed, so an `isWanted` that compares
            // positions must work in mesh space.
            if (IsSpotOnTheSurfaceBelow(surface, face) || !isWanted(face)) continue;
            const MeshFace placed = Transformed(face, toWorld);
            const Vec3 facing = NormalOf(placed);
            visit(std::array{placed[0].position, placed[1].position, placed[2].position}, facing);
            // A face has four corners, and a triangle repeats its third as the fourth. Only a true
            // quad gives a second half, split along the diagonal from corner 0 to corner 2, with
            // the same normal.
            if (placed[3].position != placed[2].position)
                visit(std::array{placed[0].position, placed[2].position, placed[3].position}, facing);
        }
    }
}

/// The point of the triangle nearest to `point`, by the regions of its corners, edges and face.
Vec3 ClosestPoint(const Vec3& point, const std::array<Vec3, 3>& triangle) {
    const auto& [a, b, c] = triangle;
    const Vec3 ab = b - a, ac = c - a, ap = point - a;
    // Each pair of dot products tells how far the point lies along the two edges, seen from one
    // corner. Corners and edges are ruled out in turn, and the face is what remains.
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vec3 bp = point - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // On the edge from a to b the share is d1 / (d1 - d3). For a = (0,0,0), b = (1,0,0), c =
    // (0,1,0) and the point (0.5,-1,0), d1 is 0.5 and d3 is -0.5, which gives 0.5 and so
    // (0.5,0,0).
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = point - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here the point lies over the face, and va, vb and vc weigh the corners. With the same
    // triangle and the point (0.25,0.25,1) they are 0.5, 0.25 and 0.25, which gives (0.25,0.25,0).
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// Whether the segment passes through the inside of the triangle. Grazing an edge or lying in its plane does not count.
bool Pierces(const Vec3& from, const Vec3& to, const std::array<Vec3, 3>& triangle, Vec3& where) {
    // A share of the segment and of the triangle's weights, not a distance: on a segment 2 long it
    // leaves out 0.002 at either end.
    constexpr float kMargin = 1e-3f;
    const Vec3 along = to - from;
    const Vec3 edge1 = triangle[1] - triangle[0], edge2 = triangle[2] - triangle[0];
    const Vec3 normal = glm::cross(edge1, edge2);
    const float facing = glm::dot(normal, along);
    // Scaled by both lengths, so that the size of the shapes does not matter. A segment or
    // triangle of no size gives 0 <= 0 and also stops here, before the division.
    if (std::abs(facing) <= 1e-9f * glm::length(normal) * glm::length(along)) return false;
    const float t = glm::dot(normal, triangle[0] - from) / facing;
    if (t <= kMargin || t >= 1.0f - kMargin) return false;
    const Vec3 hit = from + along * t;
    // Barycentric weights of the hit.
    const Vec3 offset = hit - triangle[0];
    const float d00 = glm::dot(edge1, edge1), d01 = glm::dot(edge1, edge2), d11 = glm::dot(edge2, edge2);
    const float d20 = glm::dot(offset, edge1), d21 = glm::dot(offset, edge2);
    // The square of twice the triangle's area: two edges of 1 at a right angle give 1 * 1 - 0 = 1.
    // Zero would make the weights below divide by nothing.
    const float area = d00 * d11 - d01 * d01;
    if (area <= 0.0f) return false;
    const float v = (d11 * d20 - d01 * d21) / area, w = (d00 * d21 - d01 * d20) / area;
    // The third weight is 1 - v - w, so all three must exceed the margin. `where` is written only
    // after this, and a miss leaves it untouched.
    if (v <= kMargin || w <= kMargin || v + w >= 1.0f - kMargin) return false;
    where = hit;
    return true;
}

Aabb BoundsOf(const DrawnTriangle& triangle) {
    Aabb bounds;
    for (const Vec3& corner : triangle.corners) bounds.Add(corner);
    return bounds;
}

}  // namespace

Aabb BoundsOf(const std::vector<DrawnTriangle>& triangles) {
    Aabb bounds;
    for (const DrawnTriangle& triangle : triangles) bounds.Add(BoundsOf(triangle));
    return bounds;
}

std::vector<DrawnTriangle> DrawnTriangles(Services& services, const std::function<bool(const SceneObject&)>& isWanted) {
    std::vector<DrawnTriangle> triangles;
    ForEachShownModel(services, [&](const SceneObject& object, const Mesh& mesh, const Mat4& toWorld) {
        if (!isWanted(object)) return;
        ForEachTriangle(
            mesh, toWorld, [](const MeshFace&) { return true; },
            [&](const std::array<Vec3, 3>& corners, const Vec3& facing) {
                // The triangle points at its scene object, so the list must not be used once that
                // object is gone.
                triangles.push_back({corners, facing, &object});
            });
    });
    return triangles;
}

std::vector<DrawnTriangle> DrawnTriangles(const SceneObject& top) {
    // The top object counts too, since IsBelow starts with the object itself.
    return DrawnTriangles(top.GetServices(), [&top](const SceneObject& object) { return IsBelow(object, top); });
}

std::vector<DrawnTriangle> DrawnTriangles(Services& services) {
    const LayerMask overlaid = Overlaid(services.Use<Stage>());
    return DrawnTriangles(services,
                          [overlaid](const SceneObject& object) { return !overlaid.Contains(object.GetLayer()); });
}

NearestSurface NearestDrawnSurface(Services& services, const Vec3& point, float reach, LayerMask layers) {
    const LayerMask overlaid = Overlaid(services.Use<Stage>());
    // Starting at `reach` makes it the limit as well: if nothing is nearer, the answer is `reach`
    // itself with an empty path.
    NearestSurface nearest{reach, {}};
    ForEachShownModel(services, [&](const SceneObject& object, const Mesh& mesh, const Mat4& toWorld) {
        if (overlaid.Contains(object.GetLayer()) || !layers.Contains(object.GetLayer())) return;
        if (mesh.Bounds().Transformed(toWorld).SquaredDistanceTo(point) > reach * reach) return;
        // The faces are tried where the point is in the mesh's own space, so that only the near ones are carried.
        const Vec3 local = glm::inverse(toWorld) * Vec4(point, 1.0f);
        // The smallest scale gives the widest local reach. With scales 2, 1 and 0.5 and a reach of
        // 1 it is 1 / 0.5 = 2, so no near face is lost; extra ones are sorted out by the distance
        // in the world.
        const float localReach = reach / std::min({glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])),
                                                   glm::length(Vec3(toWorld[2]))});
        const auto isNear = [&](const MeshFace& face) {
            Aabb bounds;
            for (const MeshVertex& corner : face) bounds.Add(corner.position);
            return bounds.SquaredDistanceTo(local) <= localReach * localReach;
        };
        ForEachTriangle(mesh, toWorld, isNear, [&](const std::array<Vec3, 3>& corners, const Vec3&) {
            const float distance = glm::distance(point, ClosestPoint(point, corners));
            if (distance < nearest.distance) nearest = {distance, PathOf(object)};
        });
    });
    return nearest;
}

std::optional<Vec3> FirstCrossing(const std::vector<DrawnTriangle>& some, const std::vector<DrawnTriangle>& others) {
    std::vector<Aabb> otherBounds;
    // The bounds of `others` are worked out once, as they are needed again for every triangle of
    // `some`.
    otherBounds.reserve(others.size());
    for (const DrawnTriangle& other : others) otherBounds.push_back(BoundsOf(other));
    for (const DrawnTriangle& one : some) {
        const Aabb bounds = BoundsOf(one);
        for (std::size_t index = 0; index < others.size(); ++index) {
            if (!bounds.Overlaps(otherBounds[index])) continue;
            const DrawnTriangle& other = others[index];
            Vec3 where;
            // Edges are tried both ways, because one triangle may poke through the other without
            // being pierced by any of its edges.
            for (int edge = 0; edge < 3; ++edge) {
                const auto next = static_cast<std::size_t>((edge + 1) % 3);
                const auto at = static_cast<std::size_t>(edge);
                if (Pierces(one.corners[at], one.corners[next], other.corners, where)) return where;
                if (Pierces(other.corners[at], other.corners[next], one.corners, where)) return where;
            }
        }
    }
    return std::nullopt;
}

float GapBetween(const std::vector<DrawnTriangle>& some, const std::vector<DrawnTriangle>& others) {
    // Shapes that cross can still have all their corners well away from each other's faces, so
    // this has to be settled first.
    if (FirstCrossing(some, others)) return 0.0f;
    // Stays infinite if either list is empty.
    float gap = std::numeric_limits<float>::infinity();
    const auto fromCorners = [&gap](const std::vector<DrawnTriangle>& corners,
                                    const std::vector<DrawnTriangle>& faces) {
        for (const DrawnTriangle& one : corners) {
            for (const Vec3& corner : one.corners) {
                for (const DrawnTriangle& face : faces)
                    gap = std::min(gap, glm::distance(corner, ClosestPoint(corner, face.corners)));
            }
        }
    };
    // Both directions are needed: a small thing over the middle of a large face is near it by its
    // own corners, while the corners of the large face may be far off.
    fromCorners(some, others);
    fromCorners(others, some);
    return gap;
}

bool IsBelow(const SceneObject& object, const SceneObject& top) {
    for (const SceneObject* one = &object; one; one = one->Parent()) {
        if (one == &top) return true;
    }
    return false;
}

std::string PathOf(const SceneObject& object) {
    std::string path;
    // Climbs from the object to its root and puts each name in front: "/Leaf" becomes
    // "/Hatch/Leaf".
    for (const SceneObject* one = &object; one; one = one->Parent()) path = "/" + one->Name() + path;
    return path;
}

}  // namespace quendrel
