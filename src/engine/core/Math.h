#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Metres and degrees, left-handed: +X right, +Y up, +Z forward.
namespace quendrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1.0f, 0.0f, 0.0f};
inline const Vec3 kUp{0.0f, 1.0f, 0.0f};
inline const Vec3 kForward{0.0f, 0.0f, 1.0f};
inline const Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// `t` is clamped to 0..1, here and in the interpolations below.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

Quat Nlerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}

/// The zero vector for anything too short to have a direction.
Vec3 Normalized(const Vec3& vector);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);

/// Critically damped approach that takes about `smoothTime` seconds; `velocity` is its state.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float seconds);

Quat AngleAxis(float degrees, const Vec3& axis);

/// Applies Z, then X, then Y. Positive X looks down, positive Y turns right.
Quat FromEuler(const Vec3& degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);

/// Turns +Z to `forward`, keeping level; no rotation for the zero vector.
Quat LookRotation(const Vec3& forward);

float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

}  // namespace quendrel
