#pragma once

#include "engine/data/Asset.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

class AudioClip;

/// The toilet's handle: one flush, then a rest while the cistern fills.
class FlushHandle final : public Component, public IInteractable {
public:
    static void Describe(Schema<FlushHandle>& schema);

    void Interact() override { StartRoutine(Flush()); }
    bool GetAnyInteractableAction() override { return Get<InteractReceiver>()->GetInteractableTag(); }

private:
    Routine Flush();

    Asset<AudioClip> _flushSound;
    float _flushVolume = 0.0f;
    float _flushPitch = 0.0f;
};

}  // namespace quendrel
