/*
 * Runs the movement states, one step of the current state per fixed step. A change of state only
 * records the new state, and its entry runs at the start of the next `RunState`, so of several
 * changes in one step just the last is entered. Steps consume the requests that frames have
 * latched and leave drive, speed and vertical speed for `ApplyDrive`. Changes forced from outside
 * go through `SetMovementState`, which also closes a running conversation or busy stay, while the
 * states' own exits call `ChangeState` directly.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "player/camera/CameraFOV.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerGroundChecker.h"
#include "player/movement/PlayerMovement.h"

// Each state's step ends with its exit tests. All of them run, and the last one that passes wins.
namespace quendrel {
namespace {

using enum PlayerMovement::MovementState;

constexpr float kStrafeInput = 0.1f;  // More than this to the side is no sprint.
// `Jumping` does not test for ground, so the floor that is still close at take-off cannot end the
// jump.
constexpr float kJumpSeconds = 0.25f;
constexpr float kHardFallSeconds = 0.2f;

}  // namespace

bool PlayerMovement::IsTakenOver() const { return _movementState == Conversing || _movementState == Busy; }

void PlayerMovement::SetMovementState(MovementState state) {
    // Tests the last forced state, which `ConversingExit` resets to `Normal`, so a stay that has
    // already ended does not raise its exit event again.
    if (_lastMovementState == Busy) OnExitBusyState.Raise(*this);
    if (_lastMovementState == Conversing) {
        OnExitConversingState.Raise(*this);
        _conversingEnded = false;
    }
    ReleaseInteractionBlock();
    ChangeState(state);
    _lastMovementState = state;
}

void PlayerMovement::ExitConversingState() {
    if (_movementState != Conversing) return;
    _conversingEnded = true;
    ConversingExit();
}

// Called directly by `ExitConversingState` and in each step of a conversation, which picks up a
// flag set from outside. Without the flag it does nothing.
void PlayerMovement::ConversingExit() {
    if (!_conversingEnded) return;
    OnExitConversingState.Raise(*this);
    ReleaseInteractionBlock();
    _conversingEnded = false;
    _lastMovementState = Normal;
    ChangeState(Normal);
}

// A stay that ends before its first fixed step has taken no block, and must not release somebody else's.
void PlayerMovement::ReleaseInteractionBlock() {
    if (std::exchange(_holdsInteractionBlock, false)) _player->GetPlayerGameplayTags()->AddTagInteractionBlocker(-1);
}

void PlayerMovement::ChangeState(MovementState state) {
    // Must look at the old state before it is replaced. Every way out of a sprint passes through
    // here, so the field of view is restored whatever ended it.
    if (_movementState == Sprinting) _player->GetCameraFOV()->SetNormalFieldOfView();
    _movementState = state;
    _hasEnteredState = false;
}

void PlayerMovement::RunState() {
    // The flag is set before the entry runs, so a listener that changes the state during the entry
    // clears it again and the new state still gets its own entry.
    if (!std::exchange(_hasEnteredState, true)) EnterState();
    switch (_movementState) {
        case Normal: return StepNormal();
        case Sprinting: return StepSprinting();
        case Jumping: return StepJumping();
        case Falling: return StepFalling();
        case Conversing:
        case Busy: return StepTakenOver();
    }
}

void PlayerMovement::EnterState() {
    switch (_movementState) {
        case Normal:
            _stepCycleLength = _stepLength;
            // Drops what is left of a fall. `_speed` is kept, so `ApplyDrive` gets a walking
            // player moving again in the same step.
            _rigidBody->SetVelocity(Vec3(0.0f));
            break;
        case Sprinting: _player->GetCameraFOV()->SetSprintFieldOfView(); break;
        case Jumping:
            _jumpedOnceBeforeLanded = true;
            // Marks the buffered press as spent, or it could start another jump on landing.
            _timeSinceJumpPressed = kLongAgo;
            _timeInJumpingState = 0.0f;
            _player->GetMainCameraAnimator()->SetTrigger("Jump");
            // Assigned and not added, so a late jump off a ledge is not weakened by the fall so
            // far.
            _yVelocity = _jumpForce;
            _rigidBody->AddVelocity(kUp * std::sqrt(_jumpForce * 2.0f * -kGravity.y));
            OnJump.Raise(*this);
            break;
        case Falling: _timeInFallingState = 0.0f; break;
        case Conversing:
        case Busy:
            (_movementState == Busy ? OnEnterBusyState : OnEnterConversationState).Raise(*this);
            // A listener may have changed the state during the event. If it ended the stay, no
            // block is taken; if it went from `Conversing` to `Busy`, the block taken here also
            // serves the entry of `Busy`.
            if (IsTakenOver() && !std::exchange(_holdsInteractionBlock, true)) {
                _player->GetPlayerGameplayTags()->AddTagInteractionBlocker(1);
            }
            break;
    }
}

void PlayerMovement::StepNormal() {
    WalkOnGround(_walkSpeed + _speedModifierAddictive);

    // The exchange comes first so that the latch is cleared in any case. The timer stands still
    // outside `Falling`: a press 0.06 s before landing is still under 0.1 here and starts a jump.
    const bool wantsToJump = std::exchange(_jumpButtonPressed, false) || _timeSinceJumpPressed < _jumpBufferTimer;
    if (wantsToJump && _playerGroundChecker->IsWithinSlopeLimit()) ChangeState(Jumping);
    if (_startSprint && _input.y > 0.0f && std::abs(_input.x) < kStrafeInput) {
        _startSprint = false;
        ChangeState(Sprinting);
    }
    if (!_playerGroundChecker->GetIsGrounded()) ChangeState(Falling);
}

void PlayerMovement::StepSprinting() {
    WalkOnGround(_sprintSpeed);

    // At this point `_moveDirection` is still the drive, before `_speed` is applied, so the limit
    // is on the stick's tilt along the ground.
    if (glm::length(_moveDirection) < kLeastSprintDrive || std::abs(_input.x) > kStrafeInput) ChangeState(Normal);
    if (_sprintMode == SprintMode::Hold && std::exchange(_endSprint, false)) ChangeState(Normal);
    if (std::exchange(_jumpButtonPressed, false) && _playerGroundChecker->IsWithinSlopeLimit()) ChangeState(Jumping);
    if (!_playerGroundChecker->GetIsGrounded()) ChangeState(Falling);
}

void PlayerMovement::StepJumping() {
    _timeInJumpingState += DeltaTime();
    SteerInAir();

    if (_timeInJumpingState > kJumpSeconds) ChangeState(Falling);
}

void PlayerMovement::StepFalling() {
    _timeInFallingState += DeltaTime();
    _timeSinceJumpPressed += DeltaTime();
    SteerInAir();
    const bool wantsToJump = std::exchange(_jumpButtonPressed, false);
    if (wantsToJump) _timeSinceJumpPressed = 0.0f;

    if (_playerGroundChecker->GetIsGrounded()) {
        _jumpedOnceBeforeLanded = false;
        ChangeState(Normal);
        // The fall time is still valid after `ChangeState`, since it is reset on entering
        // `Falling`.
        if (_timeInFallingState > kHardFallSeconds) {
            _player->GetMainCameraAnimator()->SetTrigger("Land");
            OnLand.Raise(*this, _rigidBodyVelocity.y);
        }
    }
    // Off a ledge, a press at 0.2 s jumps at once, while one at 0.3 s is left to the buffer. After
    // a jump the flag blocks this until landing.
    if (wantsToJump && _timeInFallingState < _coyoteTimer && !_jumpedOnceBeforeLanded) ChangeState(Jumping);
}

void PlayerMovement::StepTakenOver() {
    // Stops the body in every step, yet `FallToTheFloor` still sets a vertical speed, so a player
    // taken over in the air comes down.
    _rigidBody->SetVelocity(Vec3(0.0f));
    _inputSmoothed = Vec2(0.0f);
    _speed = 0.0f;
    FallToTheFloor();

    // `Busy` has no exit of its own and lasts until `SetMovementState` is called.
    if (_movementState == Conversing) ConversingExit();
}

}  // namespace quendrel
