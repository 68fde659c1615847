/*
 * Small inline tests and interpolation, with the longer geometry left to the source file.
 */
#pragma once

#include "engine/core/Math.h"

namespace quendrel::GameUtils {

inline constexpr float floatMinTolerance = 1e-10f;
inline constexpr double doubleMinTolerance = 9.99999943962493e-11;

/// From [0, 360) to (-180, 180].
inline float ConvertToSignedAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

/// Whole turns are taken off first.
float ClampAngle(float angle, float min, float max);

inline bool IsZero(float value) { return glm::abs(value) < floatMinTolerance; }
// The squared length is compared, which saves a root: a tolerance near 1e-10 means a vector counts
// as zero when shorter than about 0.00001.
inline bool IsZero(const Vec2& vector) { return static_cast<double>(SquaredLength(vector)) < doubleMinTolerance; }
inline bool IsZero(const Vec3& vector) { return static_cast<double>(SquaredLength(vector)) < doubleMinTolerance; }
inline bool IsZero(const Int2& vector) { return vector == Int2(0); }
inline bool IsZero(const Int3& vector) { return vector == Int3(0); }

/// Of the segment.
Vec3 GetClosestPointOnLine(const Vec3& point, const Vec3& lineStart, const Vec3& lineEnd);

/// Of the whole line, also behind the origin.
Vec3 GetClosestPointOnRay(const Vec3& point, const Vec3& rayOrigin, const Vec3& rayDirection);

// The last argument is a fraction of the span, not a distance: 0 gives the start, 0.5 the middle,
// and values outside 0 to 1 run past the ends.
inline Vec3 GetPointOnLine(const Vec3& lineStart, const Vec3& lineEnd, float distDelta) {
    return lineStart + (lineEnd - lineStart) * distDelta;
}

}  // namespace quendrel::GameUtils
