/*
 * Finds a way in three queries: the mesh point nearest the start, the reachable point nearest the
 * goal, then the corridor of polygons between them, pulled tight into corners. Choosing a
 * reachable end first means that a goal off the mesh or on another island still gets a path.
 */
#include "engine/navigation/PathFinder.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <span>

namespace quendrel {
namespace {

using glm::value_ptr;

// Bounds the query's search nodes as well as the polygon buffers.
constexpr int kMaxPolygons = 1024;
constexpr int kMaxCorners = 128;
constexpr float kSearchRadius = 1000.0f;
const Vec3 kStartExtent{3.0f, 2.0f, 3.0f};

}  // namespace

PathFinder::PathFinder(std::unique_ptr<dtNavMesh> mesh) : _mesh(std::move(mesh)) {
    // The query keeps a plain pointer to the mesh, so the mesh is declared before it and outlives
    // it.
    _query.init(_mesh.get(), kMaxPolygons);
}

std::vector<Vec3> PathFinder::FindPath(const Vec3& from, const Vec3& to) const {
    Spot start;
    _query.findNearestPoly(value_ptr(from), value_ptr(kStartExtent), &_filter, &start.polygon, value_ptr(start.point));
    // Polygon 0 means that no mesh lies within 3 m sideways and 2 m up or down.
    if (start.polygon == 0) return {};
    const Spot end = NearestReachable(start, to);

    std::array<dtPolyRef, kMaxPolygons> corridor;
    int length = 0;
    _query.findPath(start.polygon, end.polygon, value_ptr(start.point), value_ptr(end.point), &_filter, corridor.data(),
                    &length, kMaxPolygons);

    std::array<Vec3, kMaxCorners> corners;
    int count = 0;
    _query.findStraightPath(value_ptr(start.point), value_ptr(end.point), corridor.data(), length,
                            value_ptr(corners.front()), nullptr, nullptr, &count, kMaxCorners);
    // The first corner is the start point itself.
    return {corners.begin(), corners.begin() + count};
}

// Detour's own partial paths end wherever its search came closest, which on large polygons may be far off.
PathFinder::Spot PathFinder::NearestReachable(const Spot& start, const Vec3& to) const {
    std::array<dtPolyRef, kMaxPolygons> reachable;
    int count = 0;
    _query.findPolysAroundCircle(start.polygon, value_ptr(start.point), kSearchRadius, &_filter, reachable.data(),
                                 nullptr, nullptr, &count, kMaxPolygons);

    // The goal is moved to the start's height, so how high it lies has no influence.
    const Vec3 level{to.x, start.point.y, to.z};
    Spot nearest = start;
    float least = std::numeric_limits<float>::max();
    for (const dtPolyRef polygon : std::span(reachable).first(static_cast<std::size_t>(count))) {
        Vec3 point;
        _query.closestPointOnPoly(polygon, value_ptr(level), value_ptr(point), nullptr);
        const float distance = glm::distance(point, level);
        if (distance >= least) continue;
        least = distance;
        nearest = {polygon, point};
    }
    return nearest;
}

}  // namespace quendrel
