/*
 * Turns player input into a velocity for the physics body. Frames advance the footstep cycle and
 * latch jump and sprint presses, because a press seen in one frame could be gone by the next fixed
 * step. A fixed step turns the object to the camera's heading, builds a drive in `_moveDirection`,
 * and lets the current state reshape it and set `_speed` and `_yVelocity`. `ApplyDrive` then
 * combines the three into a target velocity and gives the body the difference. That order matters,
 * since each stage reads what the one before it left in these shared fields.
 */
#include "player/movement/PlayerMovement.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/OnScreenStick.h"
#include "player/camera/CameraLook.h"
#include "player/input/InputManager.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerCeilingChecker.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerGroundChecker.h"

namespace quendrel {
namespace {

constexpr float kSlowestFootsteps = 2.0f;  // Metres a second.
constexpr float kShortestStep = 1.0f;
constexpr float kLeastInput = 0.01f;
constexpr float kDiagonalInput = 0.5f;

/// A speed factor falls towards `least` twice as fast as it recovers towards 1.
void AdjustSpeedFactor(float& factor, bool isHindered, float least, float seconds) {
    // With `least` at 0.5, a full factor takes 0.25 s to fall and 0.5 s to recover. Nothing clamps
    // the result, so it can pass either end by up to one step's change.
    if (!isHindered && factor < 1.0f) factor += seconds;
    if (isHindered && factor > least) factor -= 2.0f * seconds;
}

}  // namespace

void PlayerMovement::Describe(Schema<PlayerMovement>& schema) {
    using Self = PlayerMovement;
    schema.Needs<Player, Body>();
    schema.Field("_movementState", &Self::_movementState);
    schema.Field("_groundMask", &Self::_groundMask).Required();
    schema.Field("_standingCapsuleHeight", &Self::_standingCapsuleHeight).Positive();
    schema.Field("_walkSpeed", &Self::_walkSpeed);
    schema.Field("_inputLerpSpeed", &Self::_inputLerpSpeed).Within(1.0f, 50.0f);
    schema.Field("_strafeSpeedPercentage", &Self::_strafeSpeedPercentage);
    schema.Field("_backwardSpeedPercentage", &Self::_backwardSpeedPercentage);
    schema.Field("_diagonalStrafeAmt", &Self::_diagonalStrafeAmt);
    schema.Field("_allowSprinting", &Self::_allowSprinting);
    schema.Field("_sprintSpeed", &Self::_sprintSpeed);
    schema.Field("_sprintMode", &Self::_sprintMode);
    schema.Field("_gravityMultiplier", &Self::_gravityMultiplier);
    schema.Field("_gravityMax", &Self::_gravityMax).Positive();
    schema.Field("_airSpeedMultiplier", &Self::_airSpeedMultiplier);
    schema.Field("_allowJumping", &Self::_allowJumping);
    schema.Field("_jumpForce", &Self::_jumpForce).Positive();
    schema.Field("_coyoteTimer", &Self::_coyoteTimer);
    schema.Field("_jumpBufferTimer", &Self::_jumpBufferTimer);
    schema.Field("_stepLength", &Self::_stepLength);
    schema.Field("_touchJoystick", &Self::_touchJoystick).Required();
    schema.Operation("SetMovementState", &Self::SetMovementState);
    schema.Operation("EnterConversingState", &Self::EnterConversingState);
    schema.Operation("ExitConversingState", &Self::ExitConversingState);
}

void PlayerMovement::OnCreate() {
    _player = Get<Player>();
    _playerGroundChecker = _player->GetPlayerGroundChecker();
    _playerCeilingChecker = _player->GetPlayerCeilingChecker();
    _rigidBody = Get<Body>();
    // Contacts must not turn the body, because `OnFixedStep` sets its rotation from the camera.
    _rigidBody->FreezeRotation();
    _capsule = Get<CapsuleCollider>();
    if (!_capsule) Log::Warning(*this, "There is no Capsule Collider Component in Player, please add one");
}

void PlayerMovement::OnStart() {
    // Without an input manager no request is latched, and `ReadMoveInput` works with zero input.
    _inputManager = _player->GetInputManager();
    if (!_inputManager) Log::Warning(*this, "There is no InputManager class in the Scene, please add one");
    if (_capsule) _capsule->SetHeight(_standingCapsuleHeight);
}

Vec3 PlayerMovement::GetPlayerTopPosition() const { return Position() + Object().Up() * (_capsule->Height() * 0.5f); }

Vec3 PlayerMovement::GetPlayerBottomPosition() const {
    return Position() - Object().Up() * (_capsule->Height() * 0.5f);
}

void PlayerMovement::OnFrame() {
    AdvanceStepCycle();
    _isMoving = std::abs(_input.x) > kLeastInput || std::abs(_input.y) > kLeastInput;
    if (_inputManager) LatchRequests();
}

void PlayerMovement::AdvanceStepCycle() {
    const float pace = glm::length(Vec2(_rigidBodyVelocity.x, _rigidBodyVelocity.z));
    // A pause in the air or at a slow pace keeps the distance covered so far, so the footstep
    // resumes where it stopped.
    if (!_playerGroundChecker->GetIsGrounded() || pace < kSlowestFootsteps) return;

    _distMovedSinceLastCycleEnded += pace * DeltaTime();
    // The step length starts at 1 and moves towards a target of at least 1, so the divisions by it
    // are never by zero.
    _currentStepLength =
        MoveTowards(_currentStepLength, std::max(_stepCycleLength, kShortestStep), _stepLerpSpeed * DeltaTime());
    if (_distMovedSinceLastCycleEnded > _currentStepLength) {
        // The excess carries over into the next footstep: 1.25 m covered at a length of 1.2 leaves
        // 0.05 m.
        _distMovedSinceLastCycleEnded -= _currentStepLength;
        OnStepCycleEnded.Raise(*this);
    }
    _stepCycle = _distMovedSinceLastCycleEnded / _currentStepLength;
}

void PlayerMovement::LatchRequests() {
    using enum MovementState;
    const PlayerGameplayTags& tags = *_player->GetPlayerGameplayTags();
    // `Falling` counts too, for the late jump after a ledge and for the press just before landing;
    // `StepFalling` tells them apart.
    const bool mayJump = _movementState == Normal || _movementState == Sprinting || _movementState == Falling;
    if (tags.GetTagJumpingBlocker() == 0 && _allowJumping && _inputManager->GetJumpInput() && mayJump &&
        !_playerCeilingChecker->GetCeilingCheck()) {
        _jumpButtonPressed = true;
    }
    // Between fixed steps `_moveDirection` holds the last target velocity, vertical part included,
    // so this compares a speed and not the stick's tilt.
    if (tags.GetTagSprintingBlocker() == 0 && _allowSprinting && _inputManager->GetSprintInput() &&
        _movementState == Normal && glm::length(_moveDirection) > kLeastSprintDrive) {
        _startSprint = true;
    }
    if (_sprintMode == SprintMode::Hold && _inputManager->GetSprintInputReleased() && _movementState == Sprinting) {
        _endSprint = true;
    }
}

void PlayerMovement::OnFixedStep() {
    // Takes over the camera's yaw alone, so that looking up or down does not tilt the player. It
    // comes first because the drive below is rotated by it.
    Object().SetRotation(AngleAxis(ToEuler(_player->GetCameraLook()->Rotation()).y, kUp));
    ReadMoveInput();
    // Read before `_moveDirection` is overwritten below, since the next test needs the last
    // target. With gravity at -10 and steps of 0.02 s, a body sent at 0 would fall freely to -0.2;
    // anything above -0.1 counts as held up.
    _rigidBodyVelocity = _rigidBody->Velocity();
    // The last step's target velocity is still in `_moveDirection`, and gravity has acted on the body since.
    _isHeldUp = _rigidBodyVelocity.y > _moveDirection.y + kGravity.y * DeltaTime() * 0.5f;

    // A stick at (1, 1) has length 1.41; the default factor of 0.7071 brings it back to about 1,
    // so diagonals are no faster.
    const bool isDiagonal = std::abs(_input.x) > kDiagonalInput && std::abs(_input.y) > kDiagonalInput;
    const float limitStrafeSpeed = isDiagonal ? _diagonalStrafeAmt : 1.0f;
    const Vec2 drive = _touchJoystick->Axes() * limitStrafeSpeed;
    _moveDirection = Rotation() * Vec3(drive.x, 0.0f, drive.y);

    RunState();
    ApplyDrive();
}

void PlayerMovement::ReadMoveInput() {
    _input = _inputManager ? _inputManager->GetMovementInput() : Vec2(0.0f);
    // At steps of 0.02 s, a lerp speed of 50 reaches the input in one step, while 1 covers 2% of
    // the gap.
    _inputSmoothed = Lerp(_inputSmoothed, _input, DeltaTime() * _inputLerpSpeed);
    AdjustSpeedFactor(_speedAmtY, _input.y < 0.0f, _backwardSpeedPercentage, DeltaTime());
    // Sideways input counts as strafing only with no forward or backward part, so on a backward
    // diagonal just the backward factor falls.
    AdjustSpeedFactor(_speedAmtX, _input.x != 0.0f && _input.y == 0.0f, _strafeSpeedPercentage, DeltaTime());
}

void PlayerMovement::ApplyDrive() {
    _moveDirection = _moveDirection * (_speed * _speedAmtX * _speedAmtY) + kUp * _yVelocity;
    // Horizontal changes are limited and vertical ones are not. A gap of 8 on x closes by 5 in
    // this step and 3 in the next, but a jump or a stop at the floor takes full effect at once.
    Vec3 velocityChange = _moveDirection - _rigidBody->Velocity();
    velocityChange.x = glm::clamp(velocityChange.x, -_maxVelocityChange, _maxVelocityChange);
    velocityChange.z = glm::clamp(velocityChange.z, -_maxVelocityChange, _maxVelocityChange);
    if (!GameUtils::IsZero(velocityChange)) _rigidBody->AddVelocity(velocityChange);
}

void PlayerMovement::WalkOnGround(float targetSpeed) {
    RampSpeed(targetSpeed);
    // A zero drive has no direction to normalise.
    if (!GameUtils::IsZero(_moveDirection)) {
        const Vec3 futureDirection = Normalized(AlongGround(_moveDirection));
        // Keeps the part of the drive that lies along the slope: a drive of length 1 straight up a
        // 30 degree slope becomes about 0.87.
        _moveDirection = futureDirection * glm::dot(_moveDirection, futureDirection);
    }
    FallToTheFloor();
}

void PlayerMovement::SteerInAir() {
    // The target is the walking speed even after a sprint, so a sprinting jump slows down in the
    // air.
    RampSpeed(_walkSpeed + _speedModifierAddictive);
    _moveDirection *= _airSpeedMultiplier;
    Fall();
}

// The ground check finds the floor up to 0.2 m below the feet. Held at zero from there, the vertical speed would let
// the body sink the rest of the way at one step of gravity, for most of a second; so it follows gravity until the floor
// has stopped the body. Taken over in mid-jump, the player comes down the same way.
void PlayerMovement::FallToTheFloor() {
    // An upward speed is never cut here; gravity has to use it up first.
    if (_playerGroundChecker->GetIsGrounded() && _yVelocity <= 0.0f && _isHeldUp) {
        _yVelocity = 0.0f;
    } else {
        Fall();
    }
}

void PlayerMovement::Fall() {
    // `ApplyDrive` corrects the body to this speed in every step, so the physics engine's own
    // gravity does not pile up on top of it.
    _yVelocity = glm::clamp(_yVelocity + kGravity.y * _gravityMultiplier * DeltaTime(), -_gravityMax, _gravityMax);
}

void PlayerMovement::RampSpeed(float target) {
    constexpr float kAcceleration = 15.0f;
    constexpr float kDeadBand = 0.1f;
    // Inside the dead band the speed stays as it is, so it may settle up to 0.1 off the target.
    if (_speed > target + kDeadBand) {
        _speed -= kAcceleration * DeltaTime();
    } else if (_speed < target - kDeadBand) {
        _speed += kAcceleration * DeltaTime();
    }
}

Vec3 PlayerMovement::AlongGround(const Vec3& direction) const {
    constexpr float kLift = 0.2f;
    constexpr float kReach = 0.7f;
    constexpr float kWallAngle = 89.0f;
    const float radius = _capsule->Radius() * 0.5f;
    // With a capsule radius of 0.4 the sphere's radius is 0.2. Its lowest point starts 0.2 above
    // the feet, clear of the floor, and can travel to 0.7 below them.
    const Vec3 origin = GetPlayerBottomPosition() + kUp * (radius + kLift);
    const auto hit = Use<Physics>().CastSphere(origin, radius, -Object().Up(), radius + kReach, _groundMask);
    if (!hit) return Vec3(0.0f);

    // A body that physics can push gives no slope to follow, so the direction stays as it was.
    if (const auto body = hit->collider->Get<Body>(); body && !body->IsKinematic()) return direction;
    // Adding the normal of a near-vertical surface turns the direction away from it.
    if (AngleBetween(hit->normal, kUp) > kWallAngle) return direction + hit->normal;
    // The double cross product removes the part of the direction that points along the normal:
    // with a normal of (0, 1, 0), (1, 0, 0) stays (1, 0, 0).
    return Normalized(glm::cross(hit->normal, Normalized(glm::cross(direction, hit->normal))));
}

}  // namespace quendrel
