/*
 * Moves the rig and the camera root to the player's smoothed head position each frame, then adds
 * animated offsets. The partners are found once on creation, through the player above. Within a
 * frame the position is worked out before it is written to both objects, and the turn adds to the
 * rig's present rotation.
 */
#include "player/camera/CameraControl.h"

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "player/camera/CameraRootAnimations.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void CameraControl::Describe(Schema<CameraControl>& schema) {
    using Self = CameraControl;
    schema.Needs<Animator>();
    schema.Check({}, "a Player above it", [](const Self& rig) { return rig.Object().GetInParents<Player>(); });
    schema.Field("CameraAnglesAnim", &Self::CameraAnglesAnim);
    schema.Field("_camSmoothSpeed", &Self::_camSmoothSpeed);
    schema.Field("_cameraRootTransform", &Self::_cameraRootTransform).Required();
    schema.Field("_cameraRootOffset", &Self::_cameraRootOffset);
}

void CameraControl::OnCreate() {
    // This comes first because the next two lookups go through it; the schema's check asks for a
    // player above.
    _player = Object().GetInParents<Player>();
    _playerMovement = _player->GetPlayerMovement();
    _cameraRootAnimations = _player->GetCameraRootAnimations();
    _animator = Get<Animator>();
}

// In a scene that is loaded late the smoothing is on from the first frame, and must not fly in from elsewhere.
void CameraControl::OnStart() { _tempLerpPos = _playerMovement->GetPlayerTopPosition(); }

void CameraControl::OnFrame() {
    // Done before Turn, so that a state that has played out adds no more angle in this same frame.
    if (_animator->NormalizedTime() > kPlayedOut) CameraAnglesAnim = Vec3(0.0f);
    FollowHead();
    Turn();
    _cameraRootTransform->SetPosition(camPos + _cameraRootOffset);
    Object().SetPosition(camPos + _cameraRootOffset);
}

void CameraControl::FollowHead() {
    const bool isSmoothed = Time() >= _movingTime + kUnsmoothedSeconds;
    // Grows by one second per second, so the default of 0.075 is reached about 0.075 seconds after
    // smoothing sets in.
    _lerpSpeedAmt = isSmoothed ? MoveTowards(_lerpSpeedAmt, _camSmoothSpeed, DeltaTime()) : 0.0f;

    const float seconds = Use<Clock>().SmoothDelta();
    const Vec3 targetPos = _playerMovement->GetPlayerTopPosition();
    _tempLerpPos = SmoothDamp(_tempLerpPos, targetPos, _dampVel, _lerpSpeedAmt, seconds);
    _dampOrg = SmoothDamp(_dampOrg, _playerMovement->MidPos, _dampVelocity, PlayerMovement::CamDampSpeed, seconds);

    const Vec3& offset = _cameraRootAnimations->camPosAnim;
    camPos = _tempLerpPos + _player->Object().Right() * offset.x + kUp * (_dampOrg + offset.y);
}

void CameraControl::Turn() {
    const Vec3& offset = _cameraRootAnimations->camAngleAnim;
    // X and y of the offset are swapped: with no angles of its own, an offset of (1, 2, 3) gives a
    // rate of (-2, -1, -3).
    const Vec3 rate = CameraAnglesAnim - Vec3(offset.y, offset.x, offset.z);
    // At rest the rotation is left untouched, with no needless trip through Euler angles.
    if (rate == Vec3(0.0f)) return;
    // A frame of 0.02 seconds adds 1.5 times the rate, and one longer than a second adds no more
    // than 75 times.
    const float deltaAmt = Clamp01(DeltaTime()) * kAngleRate;
    Object().SetLocalRotation(FromEuler(ToEuler(Object().LocalRotation()) + rate * deltaAmt));
}

}  // namespace quendrel
