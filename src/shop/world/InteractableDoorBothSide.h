#pragma once

#include "engine/data/Asset.h"
#include "shop/world/SwingDoor.h"

namespace quendrel {

class AudioClip;

/// A door that swings away from the player, on one of two nested pivots. The back one rests at no rotation at all.
class InteractableDoorBothSide final : public SwingDoor {
public:
    static void Describe(Schema<InteractableDoorBothSide>& schema);

private:
    void OnStart() override;
    SwingTarget PlanSwing(bool isOpening) override;
    void PlaySwingSound(bool isOpening) override;

    bool IsPlayerInFront() const;

    Ref<SceneObject> _frontDoorPivot;
    Ref<SceneObject> _backDoorPivot;
    Ref<SceneObject> _doorSoundTransform;
    Asset<AudioClip> _doorOpenSound;
    Vec2 _randomOpenVolume{1.0f, 1.2f};
    Vec2 _randomOpenPitchRange{0.9f, 1.1f};
    Asset<AudioClip> _doorCloseSound;
    Vec2 _randomCloseVolume{1.0f, 1.2f};
    Vec2 _randomClosePitchRange{0.9f, 1.1f};

    float _defaultYRotation = 0.0f;
    bool _currentPivotIsBackDoorPivot = false;
};

}  // namespace quendrel
