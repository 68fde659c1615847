#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace quendrel {

/// Asks Detour the way over one mesh.
class PathFinder {
public:
    explicit PathFinder(std::unique_ptr<dtNavMesh> mesh);

    /// From the mesh's nearest point to `from`, to the nearest to `to` that can be reached from there.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;

private:
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0.0f};
    };

    Spot NearestReachable(const Spot& start, const Vec3& to) const;

    std::unique_ptr<dtNavMesh> _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

}  // namespace quendrel
