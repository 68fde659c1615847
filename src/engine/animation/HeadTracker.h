#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Turns a character's head towards a target, as far as a neck allows.
class HeadTracker final : public Component {
public:
    static void Describe(Schema<HeadTracker>& schema);

    Ref<SceneObject> target;  ///< Empty to look ahead.

private:
    void OnLateFrame() override;

    Ref<SceneObject> _joint;       ///< Turned by this alone: animations move what is above or below it.
    float _maxYaw = 70.0f;         ///< Degrees to either side.
    float _maxPitch = 35.0f;       ///< Degrees up or down.
    float _responsiveness = 5.0f;  ///< Per second.

    Vec2 _angles{0.0f};  ///< Pitch and yaw.
};

}  // namespace quendrel
