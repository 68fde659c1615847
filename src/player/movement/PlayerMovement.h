#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Body;
class CapsuleCollider;
class InputManager;
class OnScreenStick;
class Player;
class PlayerCeilingChecker;
class PlayerGroundChecker;

/// Moves the player's body. Frames latch the requests; each fixed step runs the state (PlayerMovementStates.cpp)
/// and brings the body to the velocity that comes of it.
class PlayerMovement final : public Component {
public:
    enum class MovementState { Normal, Sprinting, Jumping, Falling, Conversing, Busy };

    /// With `Hold`, letting go of the sprint input also ends a sprint.
    enum class SprintMode { Press, Hold };

    static void Describe(Schema<PlayerMovement>& schema);

    /// Ends a take-over at once; the new state's entry comes with the next fixed step.
    void SetMovementState(MovementState state);
    MovementState GetMovementState() const { return _movementState; }

    /// `Conversing` or `Busy`.
    bool IsTakenOver() const;

    void EnterConversingState() { SetMovementState(MovementState::Conversing); }
    void ExitConversingState();

    /// Ends a `Conversing` stay if `_conversingEnded` is set.
    void ConversingExit();

    bool GetIsMoving() const { return _isMoving; }
    float GetInputXSmoothed() const { return _inputSmoothed.x; }
    float GetInputYSmoothed() const { return _inputSmoothed.y; }
    float GetWalkSpeed() const { return _walkSpeed; }
    Vec3 GetRigidBodyVelocity() const { return _rigidBodyVelocity; }
    float GetStandingCapsuleHeight() const { return _standingCapsuleHeight; }
    Vec3 GetPlayerTopPosition() const;
    Vec3 GetPlayerBottomPosition() const;

    /// Added to the walking speed.
    void SetSpeedModifier(float speed) { _speedModifierAddictive = speed; }

    /// How much of the present footstep is done, from 0 to 1.
    float StepCycle() const { return _stepCycle; }

    bool IsOnSlope = false;                      ///< On ground too steep to stand on.
    bool _conversingEnded = false;               ///< Set by the dialogue to let the next fixed step end `Conversing`.
    float MidPos = 0.0f;                         ///< Metres that the camera rig rides above the head.
    static constexpr float CamDampSpeed = 0.0f;  ///< Seconds that the rig takes to follow `MidPos`.

    Event<PlayerMovement&> OnStepCycleEnded;
    Event<PlayerMovement&> OnJump;
    Event<PlayerMovement&, float> OnLand;  ///< With the vertical velocity, which is negative.
    Event<PlayerMovement&> OnEnterConversationState;
    Event<PlayerMovement&> OnExitConversingState;
    Event<PlayerMovement&> OnEnterBusyState;
    Event<PlayerMovement&> OnExitBusyState;

private:
    static constexpr float _stepLerpSpeed = 1.5f;      ///< Metres a second that the step length follows its target.
    static constexpr float _maxVelocityChange = 5.0f;  ///< In one fixed step, along each horizontal axis.
    static constexpr float kLeastSprintDrive = 0.1f;
    static constexpr float kLongAgo = 999.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

    void AdvanceStepCycle();
    void LatchRequests();
    void ReadMoveInput();
    void ApplyDrive();

    void RunState();
    void EnterState();
    void ChangeState(MovementState state);
    void StepNormal();
    void StepSprinting();
    void StepJumping();
    void StepFalling();
    void StepTakenOver();
    void ReleaseInteractionBlock();

    void WalkOnGround(float targetSpeed);
    void SteerInAir();  ///< And fall.
    void FallToTheFloor();
    void Fall();
    void RampSpeed(float target);
    Vec3 AlongGround(const Vec3& direction) const;

    MovementState _movementState = MovementState::Normal;
    LayerMask _groundMask;
    float _standingCapsuleHeight = 1.5f;
    float _walkSpeed = 4.0f;
    float _inputLerpSpeed = 50.0f;  ///< From 1, slippery, to 50, full grip.
    float _strafeSpeedPercentage = 1.0f;
    float _backwardSpeedPercentage = 1.0f;
    float _diagonalStrafeAmt = 0.7071f;
    bool _allowSprinting = true;
    float _sprintSpeed = 5.0f;
    SprintMode _sprintMode = SprintMode::Press;
    float _gravityMultiplier = 2.0f;
    float _gravityMax = 30.0f;  ///< Bounds the vertical speed, up and down.
    float _airSpeedMultiplier = 1.0f;
    bool _allowJumping = true;
    float _jumpForce = 4.0f;        ///< The vertical speed that a jump starts with.
    float _coyoteTimer = 0.25f;     ///< Seconds into a fall in which a jump is still granted.
    float _jumpBufferTimer = 0.1f;  ///< Seconds that a jump pressed in the air waits for the ground.
    float _stepLength = 1.2f;
    Ref<OnScreenStick> _touchJoystick;

    Ref<Player> _player;
    Ref<Body> _rigidBody;
    Ref<CapsuleCollider> _capsule;
    Ref<InputManager> _inputManager;
    Ref<PlayerGroundChecker> _playerGroundChecker;
    Ref<PlayerCeilingChecker> _playerCeilingChecker;

    float _stepCycle = 0.0f;
    float _distMovedSinceLastCycleEnded = 0.0f;
    float _currentStepLength = 1.0f;
    float _stepCycleLength = 0.0f;

    Vec2 _input{0.0f};
    Vec2 _inputSmoothed{0.0f};
    bool _isMoving = false;
    bool _isHeldUp = false;  ///< In the last step, something kept the body from falling as freely as it was sent.
    bool _jumpButtonPressed = false;
    bool _startSprint = false;
    bool _endSprint = false;

    Vec3 _moveDirection{0.0f};  ///< The drive during a fixed step; its target velocity afterwards.
    Vec3 _rigidBodyVelocity{0.0f};
    float _speed = 0.0f;
    float _speedModifierAddictive = 0.0f;
    float _speedAmtX = 1.0f;
    float _speedAmtY = 1.0f;
    float _yVelocity = 0.0f;

    MovementState _lastMovementState = MovementState::Normal;  ///< Of the last forced change, while its stay lasts.
    bool _hasEnteredState = false;
    bool _holdsInteractionBlock = false;
    bool _jumpedOnceBeforeLanded = false;
    float _timeInJumpingState = 0.0f;
    float _timeInFallingState = 0.0f;
    float _timeSinceJumpPressed = kLongAgo;
};

}  // namespace quendrel
