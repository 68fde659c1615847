#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Moves something that has just left the hand to the nearest place where it overlaps nothing on `obstacleLayers`
/// and can be seen from `eye`, so that it is neither inside a wall nor beyond one. Often that is where it is.
void MoveClearOfObstacles(SceneObject& dropped, const Vec3& eye, LayerMask obstacleLayers);

}  // namespace quendrel
