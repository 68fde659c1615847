#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Region.h"

namespace quendrel {

/// Many boxes as one collider: the walls, floor and furniture of a room. No body moves it.
class BlockCollider final : public Collider {
public:
    static void Describe(Schema<BlockCollider>& schema);

private:
    std::vector<Shape> LocalShapes() const override;

    std::vector<Region> _boxes;
};

}  // namespace quendrel
