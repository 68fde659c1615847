#pragma once

#include "player/interaction/InteractReceiver.h"
#include "player/items/ItemGiver.h"

namespace quendrel {

/// A loose item. Using it flies it to the hand, unless the hand holds a tool, which is then used on it.
class InteractablePickup : public ItemGiver, public IInteractable {
public:
    static void Describe(Schema<InteractablePickup>& schema);
    static void ResetStaticData() { OnAnyPickup.Clear(); }

    void Interact() override;
    void Unhover() override;
    bool GetAnyInteractableAction() override;

    virtual void TryToPickupItem(const SceneObject& other);

    /// Both are raised as the flight begins.
    Event<InteractablePickup&> OnPickup;
    static inline Event<InteractablePickup&> OnAnyPickup;

private:
    void OnStart() override;

    Ref<InteractReceiver> _interactReceiver;
    bool _prepareToResetOnUnhover = false;  ///< The receiver is showing a combination's hint in place of its own.
};

}  // namespace quendrel
