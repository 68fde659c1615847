/*
 * Reads a box's centre and full size, and refuses a size that is not above 0 on every axis.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/data/Schema.h"

namespace quendrel {

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("center", &BoxCollider::_center);
    schema.Field("size", &BoxCollider::_size).Must("three numbers above 0", [](const Vec3& size) {
        return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
    });
}

}  // namespace quendrel
