#pragma once

#include "engine/core/Math.h"

namespace quendrel {

/// From [0, 360) to (-180, 180].
constexpr float NormalizeAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

/// Whether a cup leans by more than 70 degrees about X or about Z.
inline bool HasTippedOver(const Quat& rotation) {
    constexpr float kSteepestLean = 70.001f;  // Exactly 70 stands, whatever the conversion rounds it to.
    const Vec3 angles = ToEuler(rotation);
    return std::abs(NormalizeAngle(angles.x)) > kSteepestLean || std::abs(NormalizeAngle(angles.z)) > kSteepestLean;
}

}  // namespace quendrel
