#pragma once

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"
#include "player/interaction/IInteractFireable.h"

namespace quendrel {

class Animator;
class AudioClip;

/// The mop in the hand. It does something only when dirt asks it to.
class Mop final : public Component, public IInteractFireable {
public:
    static void Describe(Schema<Mop>& schema);

    /// Empty unless the player is holding a mop.
    static Ref<Mop> InHand();

    void InteractFire() override {}
    void InteractFire(Action onDoneInteract) override;

private:
    Ref<Animator> _animator;
    Asset<AudioClip> _mopFloorSound;
};

}  // namespace quendrel
