/*
 * Turns smooth noise over time into spring targets for position and rotation. Each update takes
 * one noise vector, centres it, and scales it by the amplitudes from the data, so both follow the
 * same pattern. Without data the targets are left as they were.
 */
#include "player/motion/NoiseMotion.h"

#include "engine/animation/PerlinNoise.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"

namespace quendrel {

void NoiseMotionData::Describe(Schema<NoiseMotionData>& schema) {
    schema.Field("_noiseSpeed", &NoiseMotionData::NoiseSpeed);
    schema.Field("_noiseJitter", &NoiseMotionData::NoiseJitter);
    schema.Field("_positionAmplitude", &NoiseMotionData::PositionAmplitude);
    schema.Field("_rotationAmplitude", &NoiseMotionData::RotationAmplitude);
}

void NoiseMotion::Describe(Schema<NoiseMotion>& schema) {
    schema.Inherit<MotionBehaviour>();
    schema.Field("_positionSpring", &NoiseMotion::_positionSpring);
    schema.Field("_rotationSpring", &NoiseMotion::_rotationSpring);
}

void NoiseMotion::UpdateMotion(float) {
    if (!Data) return;
    // Below 0.01 the jitter is exactly 0, and successive samples then differ only by time.
    const float jitter = Data->NoiseJitter < 0.01f ? 0.0f : Use<Random>().Range(0.0f, Data->NoiseJitter);
    const float time = static_cast<float>(Time()) * Data->NoiseSpeed;
    // The offsets of 1 and 2 give each axis a different sample. A sample of 0.75 becomes 0.25,
    // which an amplitude of 2 turns into 0.5 before the force modifier.
    const Vec3 noise =
        Vec3(PerlinNoise(jitter, time), PerlinNoise(jitter + 1.0f, time), PerlinNoise(jitter + 2.0f, time)) - 0.5f;
    SetTargetPosition(noise * Data->PositionAmplitude, POSITION_FORCE_MOD);
    SetTargetRotation(noise * Data->RotationAmplitude, ROTATION_FORCE_MOD);
}

}  // namespace quendrel
