/*
 * Plays the landing curves when the player's movement reports a landing, with one factor on all
 * axes taken from the speed of the impact.
 */
#include "player/motion/LandMotion.h"

#include "engine/data/Schema.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void LandMotion::Describe(Schema<LandMotion>& schema) {
    schema.Inherit<MotionBehaviour>();
    schema.Field("_minLandSpeed", &LandMotion::_minLandSpeed);
    schema.Field("_maxLandSpeed", &LandMotion::_maxLandSpeed).Positive();
}

void LandMotion::OnFallImpact(float landSpeed) {
    if (std::abs(landSpeed) <= _minLandSpeed) return;
    // The sign of the speed is dropped. With the defaults 5.5 gives 0.5 and 15 gives 1, while a
    // landing just above 4 already starts at about 0.36.
    const Vec3 landSpeedFactor(Clamp01(std::abs(landSpeed) / _maxLandSpeed));
    Play(landSpeedFactor, landSpeedFactor);
}

void LandMotion::OnStart() {
    MotionBehaviour::OnStart();
    Player::Instance->GetPlayerMovement()->OnLand.Subscribe(this, &LandMotion::OnLand);
}

const CurvesMotionData* LandMotion::GetDataFromPreset(const IMotionDataHandler& dataHandler) const {
    return GeneralMotionData::From(dataHandler, &GeneralMotionData::Land);
}

}  // namespace quendrel
