/*
 * Samples three curves into one scaled vector and finds how long they run together. `Duration`
 * keeps its first result, so the curves must be in place before it is first called.
 */
#include "player/motion/AnimCurves3D.h"

#include "engine/data/Schema.h"

namespace quendrel {

void AnimCurves3D::Describe(Schema<AnimCurves3D>& schema) {
    schema.Field("_multiplier", &AnimCurves3D::_multiplier);
    schema.Field("_xCurve", &AnimCurves3D::_xCurve);
    schema.Field("_yCurve", &AnimCurves3D::_yCurve);
    schema.Field("_zCurve", &AnimCurves3D::_zCurve);
}

float AnimCurves3D::GetKeyTimeLargerThan(const Curve& animCurve, float largerThan) {
    // A curve without keys leaves the value unchanged. Only the last key is read, which relies on
    // keys being in order of time.
    return animCurve.Keys().empty() ? largerThan : std::max(largerThan, animCurve.Keys().back().time);
}

AnimCurves3D::AnimCurves3D(float multiplier, Curve xCurve, Curve yCurve, Curve zCurve)
    : _multiplier(multiplier), _xCurve(std::move(xCurve)), _yCurve(std::move(yCurve)), _zCurve(std::move(zCurve)) {}

float AnimCurves3D::GetDuration() const {
    float duration = 0.0f;
    // The running maximum goes into each call: last keys at 0.4, 1.2 and 0.9 give 0.4, 1.2 and
    // 1.2.
    for (const Curve* curve : {&_xCurve, &_yCurve, &_zCurve}) duration = GetKeyTimeLargerThan(*curve, duration);
    return std::min(duration, MAX_DURATION);
}

Vec3 AnimCurves3D::Evaluate(float xTime, float yTime, float zTime) const {
    return Vec3(_xCurve.Evaluate(xTime), _yCurve.Evaluate(yTime), _zCurve.Evaluate(zTime)) * _multiplier;
}

}  // namespace quendrel
