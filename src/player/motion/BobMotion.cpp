/*
 * Sways position and rotation with cosines of one phase, taken from the clock or from the player's
 * step cycle. When bobbing is not allowed, the offsets ease back to zero. Finished steps also push
 * the mixer's `AdditiveForceMotion` and shift the phase for the next step.
 */
#include "player/motion/BobMotion.h"

#include <numbers>

#include "engine/data/Schema.h"
#include "player/motion/AdditiveForceMotion.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGroundChecker.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {
namespace {

// Compared with a squared speed, so the limit is a speed of about 0.32.
constexpr float kStillSquaredSpeed = 0.1f;
constexpr float kResetSpeedWithoutData = 50.0f;
constexpr float kStepPositionScale = 0.05f;

Vec3 TowardsRest(const Vec3& bob, float step) {
    // Ends on an exact zero, which `UpdateMotion` tests for before it stops: x = 0.0004 and y =
    // 0.0002 give 0.0008 and snap to rest.
    return std::abs(bob.x + 2.0f * bob.y) > 0.001f ? MoveTowards(bob, Vec3(0.0f), step) : Vec3(0.0f);
}

}  // namespace

void BobMotion::Describe(Schema<BobMotion>& schema) {
    schema.Inherit<MotionBehaviour>();
    schema.Field("_resetSpeed", &BobMotion::_resetSpeed);
    schema.Field("_rotationDelay", &BobMotion::_rotationDelay);
}

void BobMotion::UpdateMotion(float deltaTime) {
    if (CanUpdateBob()) {
        TickBobParam();
        const float phase = _bobParam;
        // y runs at twice the phase: while the phase grows by pi, x swings from one side to the
        // other and y makes a whole wave.
        _posBob = Data->PositionAmplitude() * glm::cos(Vec3(phase, 2.0f * phase, phase));
        _rotBob = Data->RotationAmplitude() * glm::cos(Vec3(2.0f * phase, phase, phase) + _rotationDelay);
    } else if (RotationSpring.IsIdle() && _posBob == Vec3(0.0f)) {
        return;
    } else {
        // `Data` may be null here, unlike in the first branch, where `CanUpdateBob` has checked
        // it.
        EaseBack((Data ? _resetSpeed : kResetSpeedWithoutData) * deltaTime);
    }
    SetTargetPosition(_posBob, POSITION_BOB_MOD);
    SetTargetRotation(_rotBob, ROTATION_BOB_MOD);
}

void BobMotion::OnStart() {
    MotionBehaviour::OnStart();
    _player = Player::Instance;
    _player->GetPlayerMovement()->OnStepCycleEnded.Subscribe(this, &BobMotion::OnStepped);
}

bool BobMotion::CanUpdateBob() const {
    if (!Data) return false;
    if (Data->BobType() == BobMode::TimeBased) return true;
    return _player->GetPlayerGroundChecker()->GetIsGrounded() && SquaredSpeed() > kStillSquaredSpeed;
}

void BobMotion::TickBobParam() {
    if (Data->BobType() == BobMode::TimeBased) {
        _bobParam = static_cast<float>(Time()) * Data->BobSpeed();
    } else {
        // The flag moves the phase by pi. At a step cycle of 0.25 it is 1.25 pi, or 0.25 pi when
        // inversed. For a cycle from 0 to 1, a step that ends at 2 pi is followed by one that
        // starts at 0, the same point of the cosine.
        _bobParam = (_player->GetPlayerMovement()->StepCycle() + (_inversed ? 0.0f : 1.0f)) * std::numbers::pi_v<float>;
    }
}

void BobMotion::EaseBack(float step) {
    _bobParam = MoveTowards(_bobParam, 0.0f, step);
    _posBob = TowardsRest(_posBob, step);
    _rotBob = TowardsRest(_rotBob, step);
}

void BobMotion::OnStepped() {
    if (!CanUpdateBob()) return;
    // Looked up at the first step that needs it and then kept. If none is found, the next step
    // searches again.
    if (!_additiveForce) _additiveForce = MotionMixer->GetMotionOfType<AdditiveForceMotion>();
    if (_additiveForce) {
        // A time-based bob gets this far even when the player stands still, so the speed is tested
        // again to cancel the push.
        const float scale = SquaredSpeed() < kStillSquaredSpeed ? 0.0f : FinalMultiplier();
        _additiveForce->AddPositionForce(Data->PositionStepForce(), scale * kStepPositionScale, SpringType::SlowSpring);
        _additiveForce->AddRotationForce(Data->RotationStepForce(), scale, SpringType::SlowSpring);
    }
    _inversed = !_inversed;
}

float BobMotion::SquaredSpeed() const { return SquaredLength(_player->GetPlayerMovement()->GetRigidBodyVelocity()); }

}  // namespace quendrel
