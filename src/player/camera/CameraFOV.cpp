/*
 * Moves the camera's field of view towards a stored target by a limited step each frame, and
 * offers a timed blend that writes to the camera itself.
 */
#include "player/camera/CameraFOV.h"

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace quendrel {

void CameraFOV::Describe(Schema<CameraFOV>& schema) {
    using Self = CameraFOV;
    schema.Field("_fieldOfViewChangeSpeed", &Self::_fieldOfViewChangeSpeed).Positive();
    schema.Field("_sprintFieldOfView", &Self::_sprintFieldOfView).Within(1.0f, 179.0f);
    schema.Field("_camera", &Self::_camera).Required();
}

// Whatever view the camera has at start is what normal means from then on.
void CameraFOV::OnStart() { _defaultFieldOfView = _target = _camera->fieldOfView; }

void CameraFOV::OnFrame() {
    constexpr float kDegreesPerSpeed = 10.0f;
    float& fieldOfView = _camera->fieldOfView;
    fieldOfView = MoveTowards(fieldOfView, _target, DeltaTime() * _fieldOfViewChangeSpeed * kDegreesPerSpeed);
}

Routine CameraFOV::ChangeTo(float end) {
    const float start = _camera->fieldOfView;
    float elapsed = 0.0f;
    while (elapsed < _fieldOfViewChangeSpeed) {
        _camera->fieldOfView = Lerp(start, end, elapsed / _fieldOfViewChangeSpeed);
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // The last blend in the loop falls short of the end, because elapsed is still below the full
    // length there.
    _camera->fieldOfView = end;
}

}  // namespace quendrel
