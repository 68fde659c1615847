#pragma once

#include "player/interaction/InteractReceiver.h"
#include "player/items/ItemGiver.h"

namespace quendrel {

/// A supply that never runs out: each use flies a new item to the hand.
class InteractablePickupBox final : public ItemGiver, public IInteractable {
public:
    static void Describe(Schema<InteractablePickupBox>& schema);
    static void ResetStaticData() { OnAnyPickup.Clear(); }

    void Interact() override;
    bool GetAnyInteractableAction() override { return !_equipableSwitcher->GetIsEquipped(); }

    void TryToPickupItem(const SceneObject& other);

    static inline Event<InteractablePickupBox&> OnAnyPickup;

private:
    void OnStart() override;
    void StoreActionItem() override;

    Asset<InventoryItem> _item;
    Ref<SceneObject> _pickupSpawnTransform;  ///< The box itself, when not set.

    Ref<InteractReceiver> _interactReceiver;
};

}  // namespace quendrel
