/*
 * Declares the data fields of round colliders and has the collider reshaped when its height really
 * changes.
 */
#include "engine/physics/RoundCollider.h"

#include "engine/data/Schema.h"

namespace quendrel {

void RoundCollider::Describe(Schema<RoundCollider>& schema) {
    schema.Inherit<Collider>();
    schema.Field("center", &RoundCollider::_center);
    schema.Field("radius", &RoundCollider::_radius).Positive();
    schema.Field("height", &RoundCollider::_height).Positive();
}

void RoundCollider::SetHeight(float height) {
    // The exchange stores the new height before Reshape runs; an equal height skips the call.
    if (std::exchange(_height, height) != height) Reshape();
}

}  // namespace quendrel
