#pragma once

#include "player/motion/CurvesMotion.h"

namespace quendrel {

/// The heave of a jump, to one side and the next time to the other.
class JumpMotion final : public CurvesMotion {
public:
    void OnJump(MovementStateType state);

private:
    void OnStart() override;
    const CurvesMotionData* GetDataFromPreset(const IMotionDataHandler& dataHandler) const override;

    void PlayerMovement_OnJump();

    float _randomFactor = -1.0f;
};

}  // namespace quendrel
