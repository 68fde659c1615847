#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

struct ScreenRay {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.
};

/// Looks along its object's +Z.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The one that the world is seen through: of those that run and are no overlay, the last to begin.
    static Ref<Camera> Main(Services& services);

    /// Screen points are pixels from the bottom left corner, as pointers give them.
    ScreenRay RayThrough(Vec2 screenPoint) const;

    Mat4 WorldToClip() const;

    float fieldOfView = 60.0f;  ///< Degrees from top to bottom.
    float nearPlane = 0.05f;
    float farPlane = 40.0f;
    LayerMask layers = LayerMask::All();

    /// Draws its layers over the main camera's picture, whatever is nearer. The main camera leaves them out.
    bool overlay = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quendrel
