/*
 * Runs a clock from the moment of `Play` and turns the curve values at that time into spring
 * targets, until both curves have run out.
 */
#include "player/motion/CurvesMotion.h"

namespace quendrel {

void CurvesMotion::UpdateMotion(float deltaTime) {
    if (!Data || !_isPlaying) return;
    // Takes the time before it advances, so the first update after `Play` evaluates the curves at
    // 0.
    const float time = std::exchange(_time, _time + deltaTime);
    const bool isMoving = time < Data->PositionCurves.Duration();
    const bool isTurning = time < Data->RotationCurves.Duration();
    if (isMoving) {
        // The curve is in world space: a landing dips straight down, wherever the player is looking.
        const Vec3 offset = MotionMixer->TargetTransform()->VectorToLocal(Data->PositionCurves.Evaluate(time));
        SetTargetPosition(offset * _positionFactors, POSITION_FORCE_MOD);
    }
    if (isTurning) SetTargetRotation(Data->RotationCurves.Evaluate(time) * _rotationFactors, ROTATION_FORCE_MOD);
    _isPlaying = isMoving || isTurning;
    // Reached once per run, since later updates return at the top. Without it the springs would
    // stay at the last curve values.
    if (!_isPlaying) ZeroTargets();
}

void CurvesMotion::Play(const Vec3& positionFactors, const Vec3& rotationFactors) {
    _positionFactors = positionFactors;
    _rotationFactors = rotationFactors;
    _time = 0.0f;
    _isPlaying = true;
}

}  // namespace quendrel
