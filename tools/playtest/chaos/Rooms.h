#pragma once

#include "engine/core/Math.h"

namespace quendrel {

class Random;

/// Whether a point is within the walls that the player lives in. The arcade is not among them.
bool IsInTheRooms(const Vec3& point);

/// Where the customers come from and go to, as well.
bool IsInTheRoomsOrTheArcade(const Vec3& point);

/// As (x, z). It may lie under a table.
Vec2 AnyPlaceInTheRooms(Random& random);

}  // namespace quendrel
