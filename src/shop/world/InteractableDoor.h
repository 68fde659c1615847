#pragma once

#include "engine/data/Asset.h"
#include "shop/world/SwingDoor.h"

namespace quendrel {

class AudioClip;

/// A door on an upright hinge, which always opens the same way.
class InteractableDoor final : public SwingDoor {
public:
    static void Describe(Schema<InteractableDoor>& schema);

private:
    void OnStart() override;
    SwingTarget PlanSwing(bool isOpening) override;
    void PlaySwingSound(bool isOpening) override;
    void SetPassable(bool isPassable) override;

    Ref<SceneObject> _doorPivot;
    Asset<AudioClip> _openSound;
    Asset<AudioClip> _closeSound;

    float _defaultYRotation = 0.0f;
    float _openedYRotation = 0.0f;
};

}  // namespace quendrel
