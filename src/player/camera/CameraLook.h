#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Input_SlideOnImage;

/// Turns the view by the drag on the look area, or towards whatever the game wants the player to see.
/// Its object leaves its parent at start.
class CameraLook final : public Component {
public:
    static void Describe(Schema<CameraLook>& schema);

    void DisableCameraControl() { _shouldDisableCameraLook = true; }
    void EnableCameraControl();

    /// Turns to where the target is now, and leaves control off.
    void SetLookAtTarget(const SceneObject& lookAtTarget);

    /// The speed is the share of the remaining turn made in a sixtieth of a second. It holds until control is back.
    void SetLookAtTarget(const SceneObject& lookAtTarget, float lookAtSmoothSpeed);

    void SetRotation(const Quat& rotation);

    bool GetShouldDisableCameraLook() const { return _shouldDisableCameraLook; }
    void SetShouldDisableCameraLook(bool value) { _shouldDisableCameraLook = value; }

    /// Whether the player turned the view in the last frame, rather than the game.
    bool IsTurnedByThePlayer() const { return !_shouldDisableCameraLook && _lookInput != Vec2(0.0f); }

    float GetRotationX() const { return _rotationX; }
    float GetRotationY() const { return _rotationY; }
    float GetMaximumYAngle() const { return _maximumYAngle; }
    float GetMinimumYAngle() const { return _minimumYAngle; }

    float recoilX = 0.0f;  ///< Degrees added to the yaw.
    float recoilY = 0.0f;  ///< Degrees added to the pitch.

private:
    static constexpr float _maximumX = 360.0f;

    void OnStart() override;
    void OnLateFrame() override;

    void AddLookInput();
    void FoldRecoil();

    float _sensitivityMouse = 0.2f;
    float _minimumYAngle = -89.0f;
    float _maximumYAngle = 89.0f;
    float _smoothSpeedMouse = 0.6f;
    float _verticalSensitivityMultiplier = 1.0f;
    bool _shouldDisableCameraLook = false;
    Ref<Input_SlideOnImage> _InputSlideOnImage;

    Vec2 _lookInput{0.0f};    ///< The last frame's turn.
    float _rotationX = 0.0f;  ///< The yaw, which is never wrapped.
    float _rotationY = 0.0f;  ///< The pitch; positive looks up.
    Quat _originalRotation = kNoRotation;
    float _currentSmoothSpeed = 0.0f;
    float _sensitivityAmount = 0.0f;
    bool _inited = false;  ///< False while the two angles below wait for the next late step.
    float _rotationYToAddOnFirstFrame = 0.0f;
    float _rotationXToAddOnFirstFrame = 0.0f;
};

}  // namespace quendrel
