/*
 * Sums the drag into a yaw and a pitch, builds the wanted rotation from them on top of the
 * starting one, and eases the object towards it late in each frame. Rotations asked for by the
 * game go through SetRotation, which only stores angles and clears _inited; the next late step
 * takes them over.
 */
#include "player/camera/CameraLook.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "player/camera/Input_SlideOnImage.h"
#include "player/util/GameUtils.h"

namespace quendrel {

void CameraLook::Describe(Schema<CameraLook>& schema) {
    using Self = CameraLook;
    schema.Field("_sensitivityMouse", &Self::_sensitivityMouse);
    schema.Field("_minimumYAngle", &Self::_minimumYAngle);
    schema.Field("_maximumYAngle", &Self::_maximumYAngle);
    schema.Field("_smoothSpeedMouse", &Self::_smoothSpeedMouse).Positive();
    schema.Field("_verticalSensitivityMultiplier", &Self::_verticalSensitivityMultiplier);
    schema.Field("_shouldDisableCameraLook", &Self::_shouldDisableCameraLook);
    schema.Field("_InputSlideOnImage", &Self::_InputSlideOnImage).Required();
    schema.Operation("DisableCameraControl", &Self::DisableCameraControl);
    schema.Operation("EnableCameraControl", &Self::EnableCameraControl);
}

void CameraLook::OnStart() {
    Object().SetParent(nullptr);
    // The starting turn is handed to the angles and the object is zeroed. Otherwise
    // _originalRotation below would hold the same turn and it would count twice.
    if (const Quat start = Rotation(); !GameUtils::IsZero(start.x) || !GameUtils::IsZero(start.y)) {
        SetRotation(start);
        Object().SetRotation(kNoRotation);
    }
    const Vec3 angles = ToEuler(Rotation());
    _originalRotation = FromEuler({angles.x, angles.y, 0.0f});
    _currentSmoothSpeed = _smoothSpeedMouse;
    _sensitivityAmount = _sensitivityMouse;
}

// Also undoes the speed given to SetLookAtTarget. SetShouldDisableCameraLook(false) returns
// control without doing so.
void CameraLook::EnableCameraControl() {
    _shouldDisableCameraLook = false;
    _currentSmoothSpeed = _smoothSpeedMouse;
}

void CameraLook::SetLookAtTarget(const SceneObject& lookAtTarget) {
    _shouldDisableCameraLook = true;
    SetRotation(LookRotation(lookAtTarget.Position() - Position()));
}

void CameraLook::SetLookAtTarget(const SceneObject& lookAtTarget, float lookAtSmoothSpeed) {
    _currentSmoothSpeed = lookAtSmoothSpeed;
    SetLookAtTarget(lookAtTarget);
}

// Nothing turns yet. Of several calls before the next late step, the last one counts.
void CameraLook::SetRotation(const Quat& rotation) {
    const Vec3 angles = ToEuler(rotation);
    _rotationYToAddOnFirstFrame = angles.x;
    _rotationXToAddOnFirstFrame = angles.y;
    _inited = false;
}

void CameraLook::OnLateFrame() {
    constexpr float kSpeedFrameRate = 60.0f;
    AddLookInput();
    FoldRecoil();
    // Clamped after the recoil is folded in, since folding can carry the pitch past its limit.
    _rotationY = GameUtils::ClampAngle(_rotationY, _minimumYAngle, _maximumYAngle);
    const Quat xQuaternion = AngleAxis(_rotationX + recoilX, kUp);
    const Quat yQuaternion = AngleAxis(_rotationY + recoilY, -kRight);
    const Quat newRotation = _originalRotation * xQuaternion * yQuaternion;

    // New angles take over from the next frame on. For this one the view is pinned to the old.
    if (!std::exchange(_inited, true)) {
        // The stored pitch grows downwards while _rotationY grows upwards, hence the minus.
        _rotationY = -GameUtils::ConvertToSignedAngle(_rotationYToAddOnFirstFrame);
        _rotationX = _rotationXToAddOnFirstFrame;
        Object().SetRotation(newRotation);
    }
    // At 60 frames a second the last two factors cancel out, so a speed of 0.6 covers 0.6 of the
    // remaining turn in each frame.
    const float share = _currentSmoothSpeed * Use<Clock>().SmoothDelta() * kSpeedFrameRate;
    Object().SetRotation(Nlerp(Rotation(), newRotation, share));
}

// Without control the last turn is fed back and scaled again, so a drag that was under way coasts out.
void CameraLook::AddLookInput() {
    // With a sensitivity of 0.2 and a multiplier of 1, a last turn of 10 degrees is followed by 2,
    // 0.4 and 0.08.
    const Vec2 delta = _shouldDisableCameraLook && _inited ? _lookInput : _InputSlideOnImage->m_delta;
    _lookInput = Vec2(delta.x, delta.y * _verticalSensitivityMultiplier) * _sensitivityAmount;
    _rotationX += _lookInput.x;
    _rotationY += _lookInput.y;
}

void CameraLook::FoldRecoil() {
    // With a limit of 89 and a turn of 2 in this frame, recoil above 87 moves into the pitch. The
    // sum of the two stays the same, so the fold itself causes no jump.
    if (recoilY > _maximumYAngle - _lookInput.y) _rotationY += std::exchange(recoilY, 0.0f);
    if (recoilX > _maximumX - _lookInput.x) _rotationX += std::exchange(recoilX, 0.0f);
}

}  // namespace quendrel
