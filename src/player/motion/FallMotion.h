#pragma once

#include "player/motion/DataMotionBehaviour.h"
#include "player/motion/GeneralMotionData.h"

namespace quendrel {

class Player;

/// Shifts and pitches the camera with the vertical speed.
class FallMotion final : public DataMotionBehaviour<SingleValueMotionData> {
public:
    static constexpr float POSITION_FORCE_MOD = 0.02f;
    static constexpr float ROTATION_FORCE_MOD = 2.0f;

    static void Describe(Schema<FallMotion>& schema);

    void UpdateMotion(float deltaTime) override;

private:
    void OnStart() override;
    const SingleValueMotionData* GetDataFromPreset(const IMotionDataHandler& dataHandler) const override;

    float _fallSpeedLimit = 10.0f;  ///< Metres a second; a faster fall counts as this.

    Ref<Player> _player;
};

}  // namespace quendrel
