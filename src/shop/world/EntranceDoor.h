#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace quendrel {

class AudioClip;

/// The shop's glass door. Customers open it by walking up to it; the player cannot.
class EntranceDoor final : public Component {
public:
    static void Describe(Schema<EntranceDoor>& schema);

    /// Every opening schedules a close of its own, and no swing stops another.
    void OpenDoorWithCloseDoorTimer();
    void CloseDoor() { SwingTo(_defaultYRotation); }

    void SetAutoCloseDoor(bool autoClose) { _autoCloseDoor = autoClose; }
    void SetTimeToOpenAndCloseDoor(float time) { _timeToOpenCloseDoor = time; }
    void ResetTimeToCloseDoor() { _timeToOpenCloseDoor = _defaultTimeToOpenCloseDoor; }

private:
    void OnCreate() override { _defaultTimeToOpenCloseDoor = _timeToOpenCloseDoor; }
    void OnStart() override { _defaultYRotation = ToEuler(Rotation()).y; }

    Routine CloseDoorWithTimer();
    void SwingTo(float yaw);

    Ref<SceneObject> _doorPivot;
    float _doorOpenedAngle = 100.0f;    ///< Degrees.
    float _timeToOpenCloseDoor = 1.0f;  ///< Scaled seconds.
    Asset<AudioClip> _openSound;
    bool _autoCloseDoor = true;

    float _defaultYRotation = 0.0f;
    float _defaultTimeToOpenCloseDoor = 0.0f;
};

}  // namespace quendrel
