#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/EventList.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class AudioClip;

/// A push button: it rings, invokes its event list, and rests a moment.
class InteractableEvent final : public Component, public IInteractable {
public:
    static void Describe(Schema<InteractableEvent>& schema);

    void Interact() override;

    quendrel::EventList EventList;

private:
    Routine ResetTag();

    Asset<AudioClip> _bellSound;
    float _interactInterval = 1.0f;  ///< Scaled seconds.
};

}  // namespace quendrel
