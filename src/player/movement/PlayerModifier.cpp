/*
 * Lets the player crouch and stand up again. OnFrame reads the input and the movement state and
 * only sets a request; OnFixedStep carries it out by changing the capsule, position and speed.
 * While something is overhead the player stays down, and sprinting and jumping are blocked through
 * the shared tags.
 */
#include "player/movement/PlayerModifier.h"

#include "engine/data/Schema.h"
#include "engine/physics/CapsuleCollider.h"
#include "player/input/InputManager.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerCeilingChecker.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void PlayerModifier::Describe(Schema<PlayerModifier>& schema) {
    using Self = PlayerModifier;
    schema.Needs<Player>();
    schema.Field("_allowCrouching", &Self::_allowCrouching);
    schema.Field("_crouchingCapsuleHeight", &Self::_crouchingCapsuleHeight).Positive();
    schema.Field("_capsule", &Self::_capsule).Required();
}

void PlayerModifier::OnCreate() {
    _player = Get<Player>();
    _playerMovement = _player->GetPlayerMovement();
}

// Waits for OnStart because Player fetches its input manager in OnCreate, which may run after this
// component's own.
void PlayerModifier::OnStart() { _inputManager = _player->GetInputManager(); }

void PlayerModifier::OnFrame() {
    using enum PlayerMovement::MovementState;
    _timeInCrouchingState += DeltaTime();
    if (!_allowCrouching || !_inputManager) return;

    const auto state = _playerMovement->GetMovementState();
    const bool isPressed = _inputManager->GetCrouchInput();
    if (!_isCrouching) {
        // The request stays set until the next fixed step, so a press is not lost in a frame that
        // has none.
        if (isPressed && state == Normal) _crouchActionStart = true;
        return;
    }

    const bool isCovered = _player->GetPlayerCeilingChecker()->GetCeilingCheck();
    // Sprinting and jumping end a crouch at once. The crouch input has to wait for
    // kShortestCrouch, so input still true just after going down does not lift the player again.
    const bool wantsToStand =
        state == Sprinting || state == Jumping || (isPressed && _timeInCrouchingState > kShortestCrouch);
    if (wantsToStand && !isCovered) {
        _uncrouchActionStart = true;
    } else {
        // Under cover a wish to stand is not remembered: it has to hold in a later frame that is
        // clear.
        SetRestricted(isCovered);
    }
}

void PlayerModifier::OnFixedStep() {
    // Clearing the request as it is read makes it act once, even when one frame holds several
    // fixed steps.
    if (std::exchange(_crouchActionStart, false)) {
        _timeInCrouchingState = 0.0f;
        SetCrouching(true);
    }
    if (std::exchange(_uncrouchActionStart, false)) {
        SetCrouching(false);
        // The last frame may have left the restriction on, and OnFrame no longer updates it once
        // the player stands.
        SetRestricted(false);
    }
}

// The capsule is centred on the object, which moves so that the feet stay where they are.
void PlayerModifier::SetCrouching(bool isCrouching) {
    const float standingHeight = _playerMovement->GetStandingCapsuleHeight();
    // Half the height difference: from 1.8 to 1.0 the centre drops by 0.4, from 0.9 to 0.5 above
    // the feet. Calling this twice with the same value would shift twice; OnFrame prevents that by
    // checking _isCrouching.
    const float shift = (standingHeight - _crouchingCapsuleHeight) / 2.0f;
    _isCrouching = isCrouching;
    _playerMovement->SetSpeedModifier(isCrouching ? kCrouchingSpeedModifier : 0.0f);
    _capsule->SetHeight(isCrouching ? _crouchingCapsuleHeight : standingHeight);
    Object().SetPosition(Position() + kUp * (isCrouching ? -shift : shift));
}

void PlayerModifier::SetRestricted(bool isRestricted) {
    // Only a change passes, so each +1 is matched by one -1. The counts are shared, and a surplus
    // -1 would cancel a block that someone else has set.
    if (std::exchange(_crouchRestrictionApplied, isRestricted) == isRestricted) return;
    PlayerGameplayTags& tags = *_player->GetPlayerGameplayTags();
    tags.AddTagSprintingBlocker(isRestricted ? 1 : -1);
    tags.AddTagJumpingBlocker(isRestricted ? 1 : -1);
}

}  // namespace quendrel
