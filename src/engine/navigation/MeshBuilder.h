#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <memory>
#include <span>

#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Shape.h"

namespace quendrel {

/// Has Recast find the floor among `shapes`. Null when there is none, or the place is too vast.
std::unique_ptr<dtNavMesh> BuildWalkableMesh(std::span<const Shape> shapes, const NavigationMesh::Rules& rules);

}  // namespace quendrel
