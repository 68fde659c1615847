#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/core/Math.h"

namespace quendrel {

/// A curve for each axis, and one factor over all three.
class AnimCurves3D {
public:
    static constexpr float MAX_DURATION = 1000.0f;

    static void Describe(Schema<AnimCurves3D>& schema);
    static float GetKeyTimeLargerThan(const Curve& animCurve, float largerThan);

    AnimCurves3D() = default;
    AnimCurves3D(float multiplier, Curve xCurve, Curve yCurve, Curve zCurve);

    /// The time of the latest key. `Duration` works it out once.
    float Duration() const { return _duration ? *_duration : _duration.emplace(GetDuration()); }
    float GetDuration() const;

    Vec3 Evaluate(float time) const { return Evaluate(time, time, time); }
    Vec3 Evaluate(float xTime, float yTime, float zTime) const;

private:
    float _multiplier = 1.0f;
    Curve _xCurve = Curve::EaseInOut();
    Curve _yCurve = Curve::EaseInOut();
    Curve _zCurve = Curve::EaseInOut();
    mutable std::optional<float> _duration;
};

}  // namespace quendrel
