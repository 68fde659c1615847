#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// A point of view, along its object's +Z, that the main camera takes up while this one has the highest priority.
class VirtualCamera final : public Component {
public:
    static void Describe(Schema<VirtualCamera>& schema);

    int priority = 0;           ///< It must be above `CameraDirector::kOwnPriority` to count.
    float fieldOfView = 60.0f;  ///< Vertical degrees.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quendrel
