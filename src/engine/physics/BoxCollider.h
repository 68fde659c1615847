/*
 * A collider of one box, a unit cube around the object's origin unless its data says otherwise.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace quendrel {

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

private:
    // Shapes take half extents, so a size of 1 becomes 0.5.
    std::vector<Shape> LocalShapes() const override { return {{Shape::Kind::Box, _size * 0.5f, _center}}; }

    Vec3 _center{0.0f};
    Vec3 _size{1.0f};
};

}  // namespace quendrel
