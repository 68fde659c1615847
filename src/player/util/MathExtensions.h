#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace quendrel::MathExtensions {

/// A box along the world's axes.
struct Bounds {
    Vec3 center{0.0f};
    Vec3 size{0.0f};
};

inline float Normalize(float value, float minValue, float maxValue) {
    return (value - minValue) / (maxValue - minValue);
}

inline float ReverseNormalize(float normalizedValue, float minValue, float maxValue) {
    return (maxValue - minValue) * normalizedValue + minValue;
}

inline Vec3 GetHorizontal(const Vec3& vector) { return {vector.x, 0.0f, vector.z}; }

inline float Jitter(Random& random, float value, float jitter) { return value + random.Range(-jitter, jitter); }

/// Only ever lowers a component, by up to twice its jitter times its size.
Vec3 Jitter(Random& random, const Vec3& vector, float xJit, float yJit, float zJit);

Vec3 GetRandomPoint(Random& random, const Bounds& bounds);

/// From x to y, both included.
inline float GetRandomFromRange(Random& random, const Vec2& range) { return random.Range(range.x, range.y); }
inline int GetRandomFromRange(Random& random, const Int2& range) { return random.Integer(range.x, range.y + 1); }

bool IsPointInsideRotatedBounds(const Bounds& bounds, const Quat& rotation, const Vec3& rotationOrigin,
                                const Vec3& point);

/// Ties go to the even digit, and nothing comes out as -0.
Vec3 Round(const Vec3& vector, int digits);

}  // namespace quendrel::MathExtensions
