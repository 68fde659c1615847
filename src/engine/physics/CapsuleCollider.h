/*
 * A round collider whose shape kind is fixed to capsule at construction.
 */
#pragma once

#include "engine/physics/RoundCollider.h"

namespace quendrel {

class CapsuleCollider final : public RoundCollider {
public:
    CapsuleCollider() : RoundCollider(Shape::Kind::Capsule) {}
};

}  // namespace quendrel
