/*
 * Interpolation, damping and rotation helpers on top of GLM, which settle the awkward cases:
 * vectors without length, rounding past a limit, and the two signs of one rotation. The SmoothDamp
 * overloads share Damp, and ToEuler undoes the axis order of FromEuler.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace quendrel {
namespace {

// Solves the damped spring exactly for the step, so two short steps end where one long step does,
// apart from rounding. The velocity is read and replaced, so the caller must keep it between
// calls.
template <class T>
T Damp(const T& from, const T& to, T& velocity, float smoothTime, float seconds) {
    // The floor avoids a division by zero: a smoothTime of 0 gives an omega of 20000, which is
    // almost a jump to the target.
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * seconds);
    const T offset = from - to;
    const T drift = (velocity + offset * omega) * seconds;
    velocity = (velocity - drift * omega) * decay;
    return to + (offset + drift) * decay;
}

float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    const float wrapped = degrees < 0.0f ? degrees + 360.0f : degrees;
    // A tiny negative angle plus 360 rounds to 360 itself, which must become 0 to stay in range;
    // abs turns a negative zero into a plain one.
    return wrapped < 360.0f ? std::abs(wrapped) : 0.0f;
}

}  // namespace

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negation are the same rotation, so the sign is chosen that gives the
    // shorter way round.
    const Quat nearer = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - share) + nearer * share);
}

Quat Slerp(const Quat& from, const Quat& to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0.0f);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for zero matters when maxStep is negative, where equal points would otherwise
    // divide by zero.
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds) {
    return Damp(from, to, velocity, smoothTime, seconds);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float seconds) {
    return Damp(from, to, velocity, smoothTime, seconds);
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The columns are the turned axes, and this is the horizontal length of the turned +Z. Looking
    // straight down it is 0 and the pitch comes out as 90; straight up gives -90, reported as 270.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Straight up or down, yaw and roll turn about the same axis: all of it is reported as yaw.
    if (level < 1e-6) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward) {
    if (SquaredLength(forward) < 1e-20f) return kNoRotation;
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return glm::angleAxis(std::atan2(forward.x, forward.z), kUp) * glm::angleAxis(pitch, kRight);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can carry the quotient just past 1, for which acos would give NaN.
    return lengths < 1e-15f ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below; abs treats both
    // signs of a quaternion as one rotation.
    const float alignment = std::abs(glm::dot(a, b));
    return alignment > 0.999999f ? 0.0f : glm::degrees(2.0f * std::acos(alignment));
}

}  // namespace quendrel
