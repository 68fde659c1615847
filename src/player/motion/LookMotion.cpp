/*
 * Turns the current look input, cut to a greatest length, into sway targets on each update.
 */
#include "player/motion/LookMotion.h"

#include "player/input/InputManager.h"

namespace quendrel {

void LookMotion::UpdateMotion(float) {
    if (!Data) return;
    Vec2 look = InputManager::Instance->GetLookInput();
    // Shortens without changing direction: (30, 40) has length 50, so a limit of 10 makes it (6,
    // 8).
    if (const float length = glm::length(look); length > Data->MaxSwayLength) look *= Data->MaxSwayLength / length;
    // The components cross over: `PositionSway.y` scales the horizontal look and `PositionSway.x`
    // the vertical.
    SetTargetPosition({Data->PositionSway.y * look.x, Data->PositionSway.x * look.y, 0.0f}, -POSITION_FORCE_MOD);
    SetTargetRotation(Data->RotationSway * Vec3(look.y, -look.x, -look.x));
}

const SwayMotionData* LookMotion::GetDataFromPreset(const IMotionDataHandler& dataHandler) const {
    return GeneralMotionData::From(dataHandler, &GeneralMotionData::Look);
}

}  // namespace quendrel
