/*
 * Angle clamping and nearest-point geometry, all pure functions of their arguments.
 */
#include "player/util/GameUtils.h"

#include <cmath>
#include <limits>

namespace quendrel::GameUtils {

float ClampAngle(float angle, float min, float max) {
    // fmod keeps the sign of the angle, so -370 becomes -10 and 725 becomes 5.
    const float remainder = std::fmod(angle, 360.0f);
    return remainder < min ? min : std::min(remainder, max);
}

Vec3 GetClosestPointOnLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd) {
    const Vec3 span = lineEnd - lineStart;
    const Vec3 direction = Normalized(span);
    return lineStart + direction * glm::clamp(glm::dot(point - lineStart, direction), 0.0f, glm::length(span));
}

Vec3 GetClosestPointOnRay(const Vec3& point, const Vec3& rayOrigin, const Vec3& rayDirection) {
    const float squaredLength = SquaredLength(rayDirection);
    if (squaredLength < std::numeric_limits<float>::denorm_min()) return rayOrigin;
    // Dividing by the squared length lets the direction have any length except zero, which
    // returned above.
    return rayOrigin + rayDirection * (glm::dot(point - rayOrigin, rayDirection) / squaredLength);
}

}  // namespace quendrel::GameUtils
