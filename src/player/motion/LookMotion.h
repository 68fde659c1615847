#pragma once

#include "player/motion/DataMotionBehaviour.h"
#include "player/motion/GeneralMotionData.h"

namespace quendrel {

/// Sways the camera against the look action, and so follows the sensitivity and the invert option.
class LookMotion final : public DataMotionBehaviour<SwayMotionData> {
public:
    static constexpr float POSITION_FORCE_MOD = 0.02f;

    void UpdateMotion(float deltaTime) override;

private:
    const SwayMotionData* GetDataFromPreset(const IMotionDataHandler& dataHandler) const override;
};

}  // namespace quendrel
