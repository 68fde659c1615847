/*
 * A round collider whose shape kind is fixed to cylinder at construction.
 */
#pragma once

#include "engine/physics/RoundCollider.h"

namespace quendrel {

class CylinderCollider final : public RoundCollider {
public:
    CylinderCollider() : RoundCollider(Shape::Kind::Cylinder) {}
};

}  // namespace quendrel
