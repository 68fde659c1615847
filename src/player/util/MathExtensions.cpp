/*
 * Random scatter, a box test and decimal rounding, with the caller's generator supplying the
 * chance.
 */
#include "player/util/MathExtensions.h"

#include <cmath>
#include <limits>

namespace quendrel::MathExtensions {

// Here and below, the braces make the numbers be drawn in the order x, y, z.
Vec3 Jitter(Random& random, const Vec3& vector, float xJit, float yJit, float zJit) {
    const Vec3 share{random.Range(0.0f, xJit), random.Range(0.0f, yJit), random.Range(0.0f, zJit)};
    return vector - 2.0f * glm::abs(vector * share);
}

Vec3 GetRandomPoint(Random& random, const Bounds& bounds) {
    const Vec3 min = bounds.center - bounds.size / 2.0f;
    const Vec3 max = bounds.center + bounds.size / 2.0f;
    return Vec3{random.Range(min.x, max.x), random.Range(min.y, max.y), random.Range(min.z, max.z)};
}

bool IsPointInsideRotatedBounds(const Bounds& bounds, const Quat& rotation, const Vec3& rotationOrigin,
                                const Vec3& point) {
    // The centre is turned back along with the point, so bounds.center is where the box sits after
    // its rotation. The offset can then be held against the half sizes axis by axis, and a point
    // on a face is inside.
    const auto turnBack = [&](const Vec3& p) { return rotationOrigin + glm::inverse(rotation) * (p - rotationOrigin); };
    return glm::all(glm::lessThanEqual(glm::abs(turnBack(point) - turnBack(bounds.center)), bounds.size / 2.0f));
}

Vec3 Round(const Vec3& vector, int digits) {
    constexpr float kNearlyZero = 8.0f * std::numeric_limits<float>::denorm_min();
    const auto round = [scale = std::pow(10.0, digits)](float value) {
        // With two digits 0.125 becomes 12.5, then 12, then 0.12. A value of -0.001 gives -0,
        // which the next line turns into plain 0.
        const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
        return std::abs(rounded) < kNearlyZero ? 0.0f : rounded;
    };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

}  // namespace quendrel::MathExtensions
