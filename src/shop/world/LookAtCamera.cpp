/*
 * Turns the object in the late step of each frame, by the main camera's position or by its facing.
 */
#include "shop/world/LookAtCamera.h"

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"

namespace quendrel {

void LookAtCamera::Describe(Schema<LookAtCamera>& schema) { schema.Field("_mode", &LookAtCamera::_mode); }

void LookAtCamera::OnLateFrame() {
    const SceneObject& camera = Camera::Main(GetServices())->Object();
    const bool followsPosition = _mode == Mode::LookAt || _mode == Mode::LookAtInverted;
    const bool isInverted = _mode == Mode::LookAtInverted || _mode == Mode::CameraForwardInverted;
    // With the camera at x = 2 and the object at x = 5 this points along +x, away from the camera.
    const Vec3 away = followsPosition ? Position() - camera.Position() : camera.Forward();
    Object().SetRotation(LookRotation(isInverted ? -away : away));
}

}  // namespace quendrel
