/*
 * Moves a value towards a target under spring and damping forces. Evaluate scales the frame's time
 * by Speed, has SubSteps cut it up, and runs Step for each piece. Once the acceleration has all
 * but vanished the spring goes idle and costs nothing until Adjust or SetTargetValue wakes it.
 */
#include "player/motion/Spring3D.h"

#include <limits>

#include "engine/data/Schema.h"

namespace quendrel {
namespace {

constexpr float kShortestStretch = 0.001f;
constexpr float kMostShortSteps = 64.0f;
// As a length this is an acceleration of about 1e-22.
constexpr float kRestingAcceleration = 8.0f * std::numeric_limits<float>::denorm_min();  // Squared.

}  // namespace

void SpringSettings::Describe(Schema<SpringSettings>& schema) {
    schema.Field("Damping", &SpringSettings::Damping);
    schema.Field("Stiffness", &SpringSettings::Stiffness);
    schema.Field("Mass", &SpringSettings::Mass).Positive();
    schema.Field("Speed", &SpringSettings::Speed).Within(0.0f, 100.0f);
}

std::string SpringSettings::ToString() const {
    return fmt::format("Damping: {} | Stiffness: {} | Mass: {} | Speed: {}", Damping, Stiffness, Mass, Speed);
}

Spring3D::SubSteps::SubSteps(float seconds) {
    // Leaves count at 0, so Evaluate takes no step for so short a stretch.
    if (seconds <= kShortestStretch) return;
    const bool isLong = seconds > MAX_STEP_SIZE;
    length = isLong ? MAX_STEP_SIZE : seconds - kShortestStretch;
    // Adding 0.5 makes the cast round to the nearest count. For 0.05 seconds, 3.05 + 0.5 gives 3
    // steps: two of 1/61 and a last one of about 0.0172, so the last may be longer than
    // MAX_STEP_SIZE.
    const float rounded = seconds / length + 0.5f;
    // Just above the shortest stretch, the steps' length tends to nothing.
    count = static_cast<int>(isLong ? rounded : std::min(rounded, kMostShortSteps));
}

void Spring3D::Adjust(const SpringSettings& settings) {
    _settings = settings;
    _isIdle = false;
}

void Spring3D::SetTargetValue(const Vec3& value) {
    _targetValue = value;
    _isIdle = false;
}

void Spring3D::Reset() {
    _value = _velocity = _acceleration = Vec3(0.0f);
    _isIdle = true;
}

Vec3 Spring3D::Evaluate(float deltaTime) {
    if (_isIdle) return Vec3(0.0f);
    const float seconds = _settings.Speed * deltaTime;
    const SubSteps steps(seconds);
    for (int step = 0; step < steps.count; ++step) {
        Step(step + 1 < steps.count ? steps.length : seconds - steps.length * static_cast<float>(step));
    }
    _isIdle = SquaredLength(_acceleration) < kRestingAcceleration;
    // Settings too stiff for the step make the spring run away: better a jolt than a camera that is lost for good.
    if (!std::isfinite(SquaredLength(_value) + SquaredLength(_acceleration))) Reset();
    return _value;
}

void Spring3D::Step(float seconds) {
    // The order matters: the value moves with the old acceleration, the force is then taken at the
    // new value, and the velocity advances by the mean of the old and new accelerations.
    _value += _velocity * seconds + _acceleration * (seconds * seconds * 0.5f);
    const Vec3 force = -_settings.Damping * _velocity - _settings.Stiffness * (_value - _targetValue);
    const Vec3 acceleration = force / _settings.Mass;
    _velocity += (_acceleration + acceleration) * (seconds * 0.5f);
    _acceleration = acceleration;
}

}  // namespace quendrel
