/*
 * Sums timed forces and running curves into the targets of two springs, one for position and one
 * for rotation. The adding methods put a push on the list of its spring and wake the motion.
 * `UpdateMotion` then samples both lists, drops what has run out and rests once nothing is left to
 * do. Delayed forces go through the same methods when their time comes.
 */
#include "player/motion/AdditiveForceMotion.h"

#include "engine/data/Schema.h"
#include "player/util/CoroutineUtils.h"
#include "player/util/GameUtils.h"

namespace quendrel {
namespace {

// Shorter curves are ignored, among them those without any keys, whose duration is 0.
constexpr float kShortestCurve = 0.01f;

}  // namespace

void AdditiveForceMotion::Describe(Schema<AdditiveForceMotion>& schema) {
    using Self = AdditiveForceMotion;
    schema.Inherit<MotionBehaviour>();
    schema.Field("_slowPositionSpring", &Self::_slowPositionSpring);
    schema.Field("_slowRotationSpring", &Self::_slowRotationSpring);
    schema.Field("_fastPositionSpring", &Self::_fastPositionSpring);
    schema.Field("_fastRotationSpring", &Self::_fastRotationSpring);
}

void AdditiveForceMotion::AddPositionForce(const SpringForce3D& springForce, float scale, SpringType springType) {
    // With a `scale` of 0.5 the force is multiplied by 0.5 * 0.02 = 0.01. Rotation forces get
    // `scale` alone.
    AddForce(_position, springForce * (scale * POSITION_FORCE_MOD), springType);
}

void AdditiveForceMotion::AddRotationForce(const SpringForce3D& springForce, float scale, SpringType springType) {
    AddForce(_rotation, springForce * scale, springType);
}

void AdditiveForceMotion::AddDelayedPositionForce(const DelayedSpringForce3D& force, float scale,
                                                  SpringType springType) {
    // `force` is captured by value, since the caller's object may be gone when the delay ends. Its
    // duration counts from then on, because `AddForce` reads the clock as it runs.
    CoroutineUtils::InvokeDelayed(
        *this, [=, this] { AddPositionForce(force.SpringForce, scale, springType); }, force.Delay);
}

void AdditiveForceMotion::AddDelayedRotationForce(const DelayedSpringForce3D& force, float scale,
                                                  SpringType springType) {
    CoroutineUtils::InvokeDelayed(
        *this, [=, this] { AddRotationForce(force.SpringForce, scale, springType); }, force.Delay);
}

void AdditiveForceMotion::AddPositionCurve(const AnimCurves3D& animCurves, SpringType springType) {
    AddCurve(_position, animCurves, springType);
}

void AdditiveForceMotion::AddRotationCurve(const AnimCurves3D& animCurves, SpringType springType) {
    AddCurve(_rotation, animCurves, springType);
}

void AdditiveForceMotion::UpdateMotion(float) {
    if (!_requiresUpdate) return;
    // Read before the new targets are set, so it tells whether the springs had settled on the
    // previous ones.
    const bool wereIdle = AreSpringsIdle();
    const Vec3 position = _position.SumAt(Time());
    const Vec3 rotation = _rotation.SumAt(Time());
    SetTargetPosition(position);
    SetTargetRotation(rotation);
    // Resting while anything is still pushing would hold the camera at that push for good.
    const auto isSpent = [](const Pushes& pushes) { return pushes.forces.empty() && pushes.curves.empty(); };
    // A zero sum does not prove that all is over: two forces can cancel out and a curve can cross
    // zero. That is why the lists are checked as well.
    const bool isAtZero = GameUtils::IsZero(position) && GameUtils::IsZero(rotation);
    // A force that expires in this update was still part of the sum, so another update is needed
    // to bring the target to zero.
    _requiresUpdate = !(wereIdle && isAtZero && isSpent(_position) && isSpent(_rotation));
}

Vec3 AdditiveForceMotion::Pushes::SumAt(double time) {
    Vec3 sum(0.0f);
    // Summing comes before erasing, so that even a force shorter than a frame acts once. Added at
    // 2.00 for 0.01 and first seen at 2.02, it is counted and then removed.
    for (const DistributedForce& force : forces) sum += force.Force;
    // The subtraction is done in double and only the small difference is cast, which keeps fine
    // time steps however large the clock grows.
    for (const CurveForce& curve : curves) sum += curve.AnimCurve.Evaluate(static_cast<float>(time - curve.StartTime));
    std::erase_if(forces, [time](const DistributedForce& force) { return time > force.EndTime; });
    std::erase_if(curves,
                  [time](const CurveForce& curve) { return time > curve.StartTime + curve.AnimCurve.Duration(); });
    return sum;
}

void AdditiveForceMotion::AddForce(Pushes& pushes, const SpringForce3D& force, SpringType springType) {
    if (force.IsEmpty()) return;
    Wake(pushes, springType);
    pushes.forces.push_back({force.Force, Time() + force.Duration});
}

void AdditiveForceMotion::AddCurve(Pushes& pushes, const AnimCurves3D& curves, SpringType springType) {
    if (curves.Duration() < kShortestCurve) return;
    Wake(pushes, springType);
    pushes.curves.push_back({curves, Time()});
}

void AdditiveForceMotion::Wake(Pushes& pushes, SpringType springType) {
    // The spring is adjusted only when the type changes, and pushes already on the list then act
    // through the new settings too. `mode` starts as slow to match the default settings that this
    // class returns.
    if (std::exchange(pushes.mode, springType) != springType) {
        pushes.spring.Adjust(springType == SpringType::SlowSpring ? pushes.slow : pushes.fast);
    }
    _requiresUpdate = true;
}

}  // namespace quendrel
