#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

/// Glides a camera to another place, once, shortly after its scene starts.
class TrailerScript final : public Component {
public:
    static void Describe(Schema<TrailerScript>& schema);

private:
    void OnStart() override { StartRoutine(Glide()); }

    Routine Glide();

    Ref<SceneObject> _cameraTransform;
    Ref<SceneObject> _cameraMoveTo;
    float _duration = 7.0f;  ///< Seconds.
};

}  // namespace quendrel
