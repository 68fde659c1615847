#pragma once

#include "player/motion/DataMotionBehaviour.h"
#include "player/motion/GeneralMotionData.h"

namespace quendrel {

/// Plays a position and a rotation curve once. The shorter holds its last target until the longer has run out.
class CurvesMotion : public DataMotionBehaviour<CurvesMotionData> {
public:
    static constexpr float POSITION_FORCE_MOD = 0.02f;
    static constexpr float ROTATION_FORCE_MOD = 5.0f;

    void UpdateMotion(float deltaTime) final;

protected:
    /// From the beginning, with a factor on each axis.
    void Play(const Vec3& positionFactors, const Vec3& rotationFactors);

private:
    Vec3 _positionFactors{1.0f};
    Vec3 _rotationFactors{1.0f};
    float _time = 0.0f;
    bool _isPlaying = false;
};

}  // namespace quendrel
