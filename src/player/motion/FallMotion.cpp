/*
 * Reads the player's vertical velocity on each update and turns it into targets for the two
 * springs, scaled by the two values of the data record.
 */
#include "player/motion/FallMotion.h"

#include "engine/data/Schema.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGroundChecker.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void FallMotion::Describe(Schema<FallMotion>& schema) {
    schema.Inherit<MotionBehaviour>();
    schema.Field("_fallSpeedLimit", &FallMotion::_fallSpeedLimit);
}

void FallMotion::UpdateMotion(float) {
    // Being grounded is not enough to stop: the targets keep following the speed until the springs
    // have settled.
    if (!Data || (_player->GetPlayerGroundChecker()->GetIsGrounded() && AreSpringsIdle())) return;
    // Bounds the downward side alone. With a limit of 10, a velocity of -25 counts as -10, while a
    // rise of 12 stays 12.
    const float speed = std::max(_player->GetPlayerMovement()->GetRigidBodyVelocity().y, -_fallSpeedLimit);
    SetTargetPosition(kUp * (Data->PositionValue * speed), POSITION_FORCE_MOD);
    SetTargetRotation(kRight * (Data->RotationValue * speed), ROTATION_FORCE_MOD);
}

void FallMotion::OnStart() {
    MotionBehaviour::OnStart();
    _player = Player::Instance;
}

const SingleValueMotionData* FallMotion::GetDataFromPreset(const IMotionDataHandler& dataHandler) const {
    return GeneralMotionData::From(dataHandler, &GeneralMotionData::Fall);
}

}  // namespace quendrel
