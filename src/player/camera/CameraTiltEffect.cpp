/*
 * Works on a copy of the local pose each frame: tilts it by the smoothed move input, pulls it back
 * to the pose stored at creation when the player is slow or airborne, and writes it back once.
 */
#include "player/camera/CameraTiltEffect.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void CameraTiltEffect::Describe(Schema<CameraTiltEffect>& schema) {
    using Self = CameraTiltEffect;
    schema.Field("_playerMovement", &Self::_playerMovement).Required();
    schema.Field("_playerRigidbody", &Self::_playerRigidbody).Required();
    schema.Field("_tiltSpeed", &Self::_tiltSpeed);
    schema.Field("_tiltAmount", &Self::_tiltAmount);
}

void CameraTiltEffect::OnCreate() {
    origPos = Object().LocalPosition();
    origRot = Object().LocalRotation();
}

void CameraTiltEffect::OnFrame() {
    using enum PlayerMovement::MovementState;
    const PlayerMovement& movement = *_playerMovement;
    Pose pose = Object().LocalPose();
    if (movement.GetIsMoving()) {
        // Forward input pitches and sideways input rolls. Normalizing makes the tilt depend on
        // direction alone: forward and right together give each axis about 0.71 of _tiltAmount.
        const Vec3 lean = Normalized({movement.GetInputYSmoothed(), 0.0f, -movement.GetInputXSmoothed()});
        pose.rotation = Nlerp(pose.rotation, FromEuler(lean * _tiltAmount), DeltaTime() * _tiltSpeed);
    }

    const bool isAirborne = movement.GetMovementState() == Jumping || movement.GetMovementState() == Falling;
    // This can follow the tilt above in the same frame, so a slowly moving player gets a lean held
    // between the two pulls.
    if (isAirborne || glm::length(_playerRigidbody->Velocity()) < movement.GetWalkSpeed()) {
        pose.position = Lerp(pose.position, origPos, kReturnSpeed * DeltaTime());
        pose.rotation = Nlerp(pose.rotation, origRot, kReturnSpeed * DeltaTime());
    }
    Object().SetLocalPose(pose);
}

}  // namespace quendrel
