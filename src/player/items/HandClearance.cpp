/*
 * Casts a sphere each late frame from the parent to the hand's resting place and scales the
 * resting offset down to where the sphere stops.
 */
#include "player/items/HandClearance.h"

#include "engine/data/Schema.h"
#include "engine/physics/Physics.h"

namespace quendrel {

void HandClearance::Describe(Schema<HandClearance>& schema) {
    using Self = HandClearance;
    schema.Field("_layers", &Self::_layers).Required();
    schema.Field("_radius", &Self::_radius).Positive();
    schema.Field("_nearest", &Self::_nearest);
}

void HandClearance::OnLateFrame() {
    const SceneObject* eye = Object().Parent();
    if (!eye) return;
    const Vec3 from = eye->Position();
    const Vec3 rest = eye->WorldMatrix() * Vec4(_rest, 1.0f);
    const float reach = glm::distance(from, rest);
    const Vec3 direction = (rest - from) / reach;
    const auto hit = Use<Physics>().CastSphere(from, _radius, direction, reach, _layers);
    // With a reach of 0.6, a hit at 0.3 halves the offset, and a hit at 0.05 is raised to the
    // default 0.1, a sixth of it.
    const float out = hit ? glm::max(hit->distance, _nearest) : reach;
    Object().SetLocalPosition(_rest * (out / reach));
}

}  // namespace quendrel
