/*
 * Registers cameras with the Stage and converts between the screen and the world. A camera joins
 * the Stage's list when enabled and leaves it when disabled, and Main searches that list from the
 * back. RayThrough and WorldToClip share the field of view and the aspect, so a ray passes through
 * what is drawn at its pixel.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/data/Schema.h"
#include "engine/render/Display.h"
#include "engine/render/Stage.h"

namespace quendrel {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView).Within(1.0f, 170.0f);
    schema.Field("nearPlane", &Camera::nearPlane).Positive();
    schema.Field("farPlane", &Camera::farPlane);
    schema.Field("layers", &Camera::layers);
    schema.Field("overlay", &Camera::overlay);
    schema.Check("farPlane", "a distance beyond nearPlane",
                 [](const Camera& camera) { return camera.farPlane > camera.nearPlane; });
}

Ref<Camera> Camera::Main(Services& services) {
    const std::vector<Camera*>& cameras = services.Use<Stage>().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* one) { return !one->overlay; });
    // Null when nothing but overlays is enabled.
    return found == cameras.rend() ? nullptr : *found;
}

ScreenRay Camera::RayThrough(Vec2 screenPoint) const {
    const Display& display = Use<Display>();
    const Vec2 halfView = Vec2(display.Aspect(), 1.0f) * std::tan(glm::radians(fieldOfView) * 0.5f);  // 1 m ahead.
    // Pixels become -1 to 1 before scaling: x 600 on a display 800 wide gives 0.5, halfway from
    // the centre to the right edge.
    const Vec2 offset = (screenPoint / Vec2(display.Size()) * 2.0f - 1.0f) * halfView;
    return {Position(), Rotation() * glm::normalize(Vec3(offset, 1.0f))};
}

Mat4 Camera::WorldToClip() const {
    // Applied from right to left: the world is moved so that the camera is at the origin, then
    // turned against its rotation.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Use<Display>().Aspect(), nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::inverse(Rotation())), -Position());
}

void Camera::OnEnable() { Use<Stage>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Use<Stage>().cameras, this); }

}  // namespace quendrel
