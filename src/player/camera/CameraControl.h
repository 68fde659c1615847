#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Animator;
class CameraRootAnimations;
class Player;
class PlayerMovement;

/// The rig that keeps the camera root at the player's head, a little smoothed, plus what the animators add.
class CameraControl final : public Component {
public:
    static void Describe(Schema<CameraControl>& schema);

    Vec3 CameraAnglesAnim{0.0f};  ///< Keeps turning the rig, until its animator's state has played out.
    Vec3 camPos{0.0f};

private:
    static constexpr float kUnsmoothedSeconds = 0.75f;  ///< From `_movingTime` on.
    static constexpr float kAngleRate = 75.0f;          ///< Times a second that the animated angles are added.
    static constexpr float kPlayedOut = 0.99f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void FollowHead();
    void Turn();

    float _camSmoothSpeed = 0.075f;  ///< Seconds.
    Ref<SceneObject> _cameraRootTransform;
    Vec3 _cameraRootOffset{0.0f};

    Ref<Player> _player;
    Ref<PlayerMovement> _playerMovement;
    Ref<CameraRootAnimations> _cameraRootAnimations;
    Ref<Animator> _animator;
    float _movingTime = 0.0f;
    float _lerpSpeedAmt = 0.0f;  ///< The smooth time in force.
    Vec3 _tempLerpPos{1.0f};
    Vec3 _dampVel{0.0f};
    float _dampOrg = 0.0f;
    float _dampVelocity = 0.0f;
};

}  // namespace quendrel
