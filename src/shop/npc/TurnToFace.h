#pragma once

#include "engine/scene/SceneObject.h"

namespace quendrel {

/// One frame's share of a level turn towards `point`. Answers whether the character now faces it.
bool TurnToFace(SceneObject& character, const Vec3& point, float seconds);

}  // namespace quendrel
