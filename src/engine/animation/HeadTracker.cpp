/*
 * Eases a joint's pitch and yaw towards its target in the late phase, so the turn builds on the
 * parent's animated pose of this frame.
 */
#include "engine/animation/HeadTracker.h"

#include "engine/data/Schema.h"

namespace quendrel {

void HeadTracker::Describe(Schema<HeadTracker>& schema) {
    schema.Field("joint", &HeadTracker::_joint).Required().Must("an object with a parent", [](const auto& joint) {
        return joint->Parent() != nullptr;
    });
    schema.Field("maxYaw", &HeadTracker::_maxYaw).Within(0.0f, 180.0f);
    schema.Field("maxPitch", &HeadTracker::_maxPitch).Within(0.0f, 90.0f);
    schema.Field("responsiveness", &HeadTracker::_responsiveness).Positive();
}

void HeadTracker::OnLateFrame() {
    Vec2 wanted(0.0f);
    if (target) {
        // Measured in the parent's space, since the joint's own rotation is what is being set.
        const Vec3 way = _joint->Parent()->VectorToLocal(target->Position() - _joint->Position());
        const Vec2 limits(_maxPitch, _maxYaw);
        // A target at local (1, 0, 1) gives yaw 45; one higher up gives a negative pitch.
        wanted = glm::degrees(Vec2(std::atan2(-way.y, std::hypot(way.x, way.z)), std::atan2(way.x, way.z)));
        wanted = glm::clamp(wanted, -limits, limits);
    }
    // The exponential makes the approach independent of the frame rate and keeps it from
    // overshooting.
    _angles = Lerp(_angles, wanted, 1.0f - std::exp(-_responsiveness * DeltaTime()));
    _joint->SetLocalRotation(FromEuler({_angles, 0.0f}));
}

}  // namespace quendrel
