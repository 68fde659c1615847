/*
 * Starts the jump curves whenever the player's movement reports a jump, mirroring the sideways
 * axes from one jump to the next.
 */
#include "player/motion/JumpMotion.h"

#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void JumpMotion::OnJump(MovementStateType) {
    // Alternates rather than draws at random: from -1 the first jump gets 1, the second -1.
    _randomFactor = -_randomFactor;
    Play({_randomFactor, 1.0f, 1.0f}, {1.0f, _randomFactor, _randomFactor});
    // Sets the targets for time 0 at once instead of waiting for the mixer's next update.
    UpdateMotion(DeltaTime());
}

void JumpMotion::OnStart() {
    MotionBehaviour::OnStart();
    Player::Instance->GetPlayerMovement()->OnJump.Subscribe(this, &JumpMotion::PlayerMovement_OnJump);
}

const CurvesMotionData* JumpMotion::GetDataFromPreset(const IMotionDataHandler& dataHandler) const {
    return GeneralMotionData::From(dataHandler, &GeneralMotionData::Jump);
}

void JumpMotion::PlayerMovement_OnJump() {
    OnJump(MovementStateType::Jump);
    Log::Info("On Jump");
}

}  // namespace quendrel
