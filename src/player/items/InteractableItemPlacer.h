#pragma once

#include <vector>

#include "engine/scene/EventList.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/InventoryItem.h"

namespace quendrel {

/// A surface with fixed spots to set the held item down on. A sensor on each spot tells whether it is taken.
class InteractableItemPlacer final : public Component, public IInteractable {
public:
    static void Describe(Schema<InteractableItemPlacer>& schema);
    static void ResetStaticData() { OnAnyItemPlaced.Clear(); }

    /// When every spot is taken, the first gets the item all the same.
    void Interact() override;
    bool GetAnyInteractableAction() override;

    bool IsThereEmptySlot() const { return static_cast<bool>(FindEmptySlot()); }
    SceneObject& GetFirstItemPlacerPosition() const { return *_placedItemTransformList.front(); }

    /// Stops following what the hand holds.
    void Destroy();

    static inline Event<InteractableItemPlacer&> OnAnyItemPlaced;

private:
    void OnStart() override;

    void EquipableSwitcher_OnEquipItem();
    void EquipableSwitcher_OnUnequipItem(Asset<InventoryItem> item) { FollowHand(item, false); }

    void FollowHand(Asset<InventoryItem> item, bool isHeld);
    bool IsListed(Asset<InventoryItem> item) const;
    Ref<SceneObject> FindEmptySlot() const;

    std::vector<Ref<SceneObject>> _placedItemTransformList;        ///< In the order they are filled.
    std::vector<Asset<InventoryItem>> _acceptedInventoryItemList;  ///< Empty to take anything.
    LocalizedString _localizedInteractErrorMessage;
    float _timeToShowInteractErrorMessage = 2.0f;  ///< Unscaled seconds.
    bool _setIsKinematicUponPlacement = false;
    bool _checkIfPlayerHoldingAcceptedItemAndHighlight = false;
    bool _checkIfPlayerHoldingAcceptedItemAndEnableInteraction = false;
    EventList _eventsToInvokeBesidesHighlighting;  ///< Invoked as a listed item enters the hand, and as it leaves.
};

}  // namespace quendrel
