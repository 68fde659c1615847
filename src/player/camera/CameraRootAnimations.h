#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class Animator;

/// Offsets for the camera rig that the animator beside it drives. They die away while that animator stands still.
class CameraRootAnimations final : public Component {
public:
    static void Describe(Schema<CameraRootAnimations>& schema);

    Vec3 camPosAnim{0.0f};    ///< Metres to the player's right, and up.
    Vec3 camAngleAnim{0.0f};  ///< Degrees of yaw, pitch and roll, in this order.
    float revertSpeed = 1.0f;
    Ref<Animator> animator;

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace quendrel
