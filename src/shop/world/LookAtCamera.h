#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Keeps its object turned to the main camera.
class LookAtCamera final : public Component {
public:
    /// Where the object's forward axis points.
    enum class Mode {
        LookAt,          ///< From the camera through the object.
        LookAtInverted,  ///< At the camera.
        CameraForward,
        CameraForwardInverted,
    };

    static void Describe(Schema<LookAtCamera>& schema);

private:
    void OnLateFrame() override;

    Mode _mode = Mode::LookAt;
};

}  // namespace quendrel
