#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Camera;

/// Widens the view for a sprint.
class CameraFOV final : public Component {
public:
    static void Describe(Schema<CameraFOV>& schema);

    void SetSprintFieldOfView() { _target = _sprintFieldOfView; }
    void SetNormalFieldOfView() { _target = _defaultFieldOfView; }

    /// These set the camera directly and leave the target alone. Whoever wants one starts it.
    Routine ChangeFOVToSprint() { return ChangeTo(_sprintFieldOfView); }
    Routine ChangeFieldOfViewToNormal() { return ChangeTo(_defaultFieldOfView); }

private:
    void OnStart() override;
    void OnFrame() override;

    Routine ChangeTo(float end);

    float _fieldOfViewChangeSpeed = 5.0f;  ///< Tens of degrees a second; for the routines, their length in seconds.
    float _sprintFieldOfView = 70.0f;
    Ref<Camera> _camera;

    float _defaultFieldOfView = 0.0f;
    float _target = 0.0f;
};

}  // namespace quendrel
