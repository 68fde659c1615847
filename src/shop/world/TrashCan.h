#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "player/interaction/IInteractable.h"

namespace quendrel {

class AudioClip;
class FeedbackPlayer;

/// Swallows whatever the player holds, unless that is marked as not trashable.
class TrashCan final : public Component, public IInteractable {
public:
    static void Describe(Schema<TrashCan>& schema);

    void Interact() override;
    bool GetAnyInteractableAction() override;

private:
    Ref<FeedbackPlayer> _feedbackOnTrash;
    Asset<AudioClip> _trashSound;
    float _soundVolume = 1.0f;
    float _soundPitch = 1.0f;
};

}  // namespace quendrel
