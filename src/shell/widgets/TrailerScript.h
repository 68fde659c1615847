#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

class VirtualCamera;

/// Glides a camera to another place, once, shortly after its scene starts.
class TrailerScript final : public Component {
public:
    static void Describe(Schema<TrailerScript>& schema);

private:
    void OnStart() override { StartRoutine(Glide()); }

    Routine Glide();

    Ref<VirtualCamera> _cameraDirectorCamera;  ///< For whoever reads the scene: the move needs only the two below.
    Ref<SceneObject> _cameraTransform;
    Ref<SceneObject> _cameraMoveTo;
    float _duration = 7.0f;  ///< Seconds.
};

}  // namespace quendrel
