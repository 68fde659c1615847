#pragma once

#include "engine/physics/Collider.h"

namespace quendrel {

/// What a cast met first.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace quendrel
