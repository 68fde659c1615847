#pragma once

#include "player/motion/CurvesMotion.h"

namespace quendrel {

/// The dip of a landing, as deep as the landing was hard.
class LandMotion final : public CurvesMotion {
public:
    static void Describe(Schema<LandMotion>& schema);

    void OnFallImpact(float landSpeed);

private:
    void OnStart() override;
    const CurvesMotionData* GetDataFromPreset(const IMotionDataHandler& dataHandler) const override;

    void OnLand(float verticalSpeed) { OnFallImpact(verticalSpeed); }

    float _minLandSpeed = 4.0f;   ///< Metres a second; a softer landing shows nothing.
    float _maxLandSpeed = 11.0f;  ///< From here on it shows in full.
};

}  // namespace quendrel
