/*
 * Turns collision shapes into a Detour mesh of walkable polygons. Triangles are rasterized into a
 * height field, which is filtered for headroom, shrunk by the walker's radius, cut, split into
 * regions, outlined and made into polygons, in that order, as each step reads what the last one
 * wrote. A step that fails ends the build with null.
 */
#include "engine/navigation/MeshBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

namespace quendrel {
namespace {

constexpr float kCellSize = 0.08f;
constexpr float kCellHeight = 0.05f;
constexpr float kMaxCells = 2'000'000.0f;
constexpr float kDeepestFloor = 10.0f;  // Metres below the highest.
// Steps of up to 3 * 0.05 = 0.15 m can be climbed.
constexpr int kStepCells = 3;
constexpr float kSteepestSlope = 40.0f;
constexpr int kSmallestIslandCells = 16;
constexpr float kOutlineErrorCells = 0.9f;
// Detour refuses polygons with more sides than this.
constexpr int kMaxSides = DT_VERTS_PER_POLYGON;

// Pairs a Recast object with its own free function, so that every early return releases it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds up, but forgives an excess of up to a quarter cell: a radius of 0.25 m is 3.125 cells of
// 0.08 m and gives 3, not 4.
int Cells(float metres, float cellSize) { return static_cast<int>(std::ceil(metres / cellSize - 0.25f)); }

// Recast knows only surfaces, and would find a floor inside anything hollow that is tall enough. Such a floor is an
// island, to which no path leads.
void Rasterize(rcContext& context, const Shape& shape, float highestFloor, rcHeightfield& field) {
    std::vector<Vec3> corners = shape.PrismCorners();
    for (Vec3& corner : corners) corner = shape.center + shape.rotation * corner;

    const auto addTriangle = [&](std::size_t first, std::size_t second, std::size_t third) {
        const Vec3& a = corners[first];
        const Vec3& b = corners[second % corners.size()];
        const Vec3& c = corners[third % corners.size()];
        const Vec3 normal = Normalized(glm::cross(b - a, c - a));
        // Whatever is too steep or too high is still rasterized, since it takes headroom from the
        // floor beneath it.
        const bool isFloor =
            normal.y > std::cos(glm::radians(kSteepestSlope)) && std::min({a.y, b.y, c.y}) <= highestFloor;
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                            isFloor ? RC_WALKABLE_AREA : RC_NULL_AREA, field, 1);
    };
    // Even corners form one end of the prism and odd ones the other. Each pass adds two triangles
    // for a side, and the modulo closes the ring on the last.
    for (std::size_t lower = 0; lower < corners.size(); lower += 2) {
        addTriangle(lower, lower + 2, lower + 3);
        addTriangle(lower, lower + 3, lower + 1);
        // The ends are fans around corners 0 and 1, where the first and last pass would give
        // triangles without area. A box of 8 corners gets 8 side triangles and 4 for its ends. The
        // two fans wind opposite ways, because the normal decides which end may be floor.
        if (lower == 0 || lower + 2 == corners.size()) continue;
        addTriangle(1, lower + 1, lower + 3);
        addTriangle(0, lower + 2, lower);
    }
}

std::unique_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons, const NavigationMesh::Rules& rules) {
    std::fill_n(polygons.flags, polygons.npolys, 1);  // Detour's default filter passes over polygons without flags.

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = rules.height;
    params.walkableRadius = rules.radius;
    params.walkableClimb = kStepCells * kCellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    // Fails for a mesh without polygons, which is how a place with no floor comes to yield null.
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // Once init succeeds the mesh frees the data itself; after a failure that is still up to us.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace

std::unique_ptr<dtNavMesh> BuildWalkableMesh(std::span<const Shape> shapes, const NavigationMesh::Rules& rules) {
    if (shapes.empty()) return nullptr;
    Region bounds = shapes.front().Bounds();
    for (const Shape& shape : shapes) bounds = bounds.Joined(shape.Bounds());
    bounds.min.y = std::max(bounds.min.y, rules.highestFloor - kDeepestFloor);
    bounds.max.y = rules.highestFloor + rules.height;
    // The extra cell covers the remainder that the cast to int cuts off.
    const Vec3 cells = (bounds.max - bounds.min) / kCellSize + 1.0f;
    // Written as a negation so that NaN is turned down too, before any cast to int. The limit
    // amounts to 12,800 square metres, a square of about 113 m.
    if (!(cells.x * cells.z < kMaxCells)) return nullptr;

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const int headroom = Cells(rules.height, kCellHeight);

    if (!rcCreateHeightfield(&context, *field, static_cast<int>(cells.x), static_cast<int>(cells.z),
                             glm::value_ptr(bounds.min), glm::value_ptr(bounds.max), kCellSize, kCellHeight)) {
        return nullptr;
    }
    for (const Shape& shape : shapes) Rasterize(context, shape, rules.highestFloor, *field);
    rcFilterWalkableLowHeightSpans(&context, headroom, *field);
    if (!rcBuildCompactHeightfield(&context, headroom, kStepCells, *field, *floor) ||
        !rcErodeWalkableArea(&context, Cells(rules.radius, kCellSize), *floor)) {
        return nullptr;
    }
    // Cut only after the erosion, which would otherwise keep walkers a radius away from each cut
    // as well.
    for (const Region& cut : rules.cutOut) {
        rcMarkBoxArea(&context, glm::value_ptr(cut.min), glm::value_ptr(cut.max), RC_NULL_AREA, *floor);
    }
    if (!rcBuildLayerRegions(&context, *floor, 0, kSmallestIslandCells) ||
        !rcBuildContours(&context, *floor, kOutlineErrorCells, 0, *outlines) ||
        !rcBuildPolyMesh(&context, *outlines, kMaxSides, *polygons)) {
        return nullptr;
    }
    return ToDetour(*polygons, rules);
}

}  // namespace quendrel
