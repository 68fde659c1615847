/*
 * Gives physics one box shape for each region in its data.
 */
#include "engine/physics/BlockCollider.h"

#include "engine/data/Schema.h"

namespace quendrel {

void BlockCollider::Describe(Schema<BlockCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("boxes", &BlockCollider::_boxes).Required();
}

std::vector<Shape> BlockCollider::LocalShapes() const {
    std::vector<Shape> shapes;
    // Corners become half extents and a centre: 1 to 5 gives 2 and 3.
    for (const auto& [min, max] : _boxes) shapes.push_back({Shape::Kind::Box, (max - min) * 0.5f, (min + max) * 0.5f});
    return shapes;
}

}  // namespace quendrel
