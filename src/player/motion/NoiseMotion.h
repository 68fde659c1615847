#pragma once

#include "player/motion/DataMotionBehaviour.h"
#include "player/motion/MotionProfile.h"

namespace quendrel {

struct NoiseMotionData final : MotionData {
    static void Describe(Schema<NoiseMotionData>& schema);

    float NoiseSpeed = 1.0f;
    float NoiseJitter = 0.0f;  ///< How far each update may shift its sample at random.
    Vec3 PositionAmplitude{0.0f};
    Vec3 RotationAmplitude{0.0f};
};

/// The slow drift of a head that is never quite still.
class NoiseMotion final : public DataMotionBehaviour<NoiseMotionData> {
public:
    static constexpr float POSITION_FORCE_MOD = 0.01f;
    static constexpr float ROTATION_FORCE_MOD = 2.0f;

    static void Describe(Schema<NoiseMotion>& schema);

    void UpdateMotion(float deltaTime) override;

private:
    SpringSettings GetDefaultPositionSpringSettings() const override { return _positionSpring; }
    SpringSettings GetDefaultRotationSpringSettings() const override { return _rotationSpring; }

    SpringSettings _positionSpring{10.0f, 100.0f, 1.0f, 1.0f};
    SpringSettings _rotationSpring{10.0f, 100.0f, 1.0f, 1.0f};
};

}  // namespace quendrel
