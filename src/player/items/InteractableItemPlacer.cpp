/*
 * Sets the held item down on the first free spot of a fixed list, and can react to what the hand
 * holds. Interact asks GetAnyInteractableAction, picks a spot with FindEmptySlot and leaves the
 * transfer itself to EquipableSwitcher::PlaceItem. Separately, the switcher's equip and unequip
 * events both lead to FollowHand, which, for listed items, invokes the configured events and turns
 * interaction on or off. EquipableSwitcher::Instance has to be set before OnStart runs.
 */
#include "player/items/InteractableItemPlacer.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/physics/Sensor.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/interaction/PlayerUI.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"

namespace quendrel {

void InteractableItemPlacer::Describe(Schema<InteractableItemPlacer>& schema) {
    using Self = InteractableItemPlacer;
    schema.Field("_placedItemTransformList", &Self::_placedItemTransformList)
        .Required()
        .Must("a Sensor on every spot", [](const std::vector<Ref<SceneObject>>& spots) {
            // FindEmptySlot dereferences the Sensor of a spot without testing it, so a spot that
            // lacks one has to be refused here.
            return std::ranges::all_of(spots, [](const Ref<SceneObject>& spot) { return spot->Get<Sensor>().Get(); });
        });
    schema.Field("_acceptedInventoryItemList", &Self::_acceptedInventoryItemList);
    schema.Field("_localizedInteractErrorMessage", &Self::_localizedInteractErrorMessage);
    schema.Field("_timeToShowInteractErrorMessage", &Self::_timeToShowInteractErrorMessage);
    schema.Field("_setIsKinematicUponPlacement", &Self::_setIsKinematicUponPlacement);
    schema.Field("_checkIfPlayerHoldingAcceptedItemAndHighlight", &Self::_checkIfPlayerHoldingAcceptedItemAndHighlight);
    schema.Field("_checkIfPlayerHoldingAcceptedItemAndEnableInteraction",
                 &Self::_checkIfPlayerHoldingAcceptedItemAndEnableInteraction);
    schema.Field("_eventsToInvokeBesidesHighlighting", &Self::_eventsToInvokeBesidesHighlighting);
    schema.Needs<InteractReceiver>();
}

void InteractableItemPlacer::OnStart() {
    using Self = InteractableItemPlacer;
    EquipableSwitcher::Instance->OnEquipItem.Subscribe(this, &Self::EquipableSwitcher_OnEquipItem);
    EquipableSwitcher::Instance->OnUnequipItem.Subscribe(this, &Self::EquipableSwitcher_OnUnequipItem);
    // Interaction starts switched off and waits for FollowHand to switch it on when a listed item
    // enters the hand.
    if (_checkIfPlayerHoldingAcceptedItemAndEnableInteraction) Get<InteractReceiver>()->SetInteractableTag(false);
}

void InteractableItemPlacer::Destroy() {
    using Self = InteractableItemPlacer;
    EquipableSwitcher::Instance->OnEquipItem.Unsubscribe(this, &Self::EquipableSwitcher_OnEquipItem);
    EquipableSwitcher::Instance->OnUnequipItem.Unsubscribe(this, &Self::EquipableSwitcher_OnUnequipItem);
}

void InteractableItemPlacer::EquipableSwitcher_OnEquipItem() {
    // On equipping, the hand already holds the new item, so it can be read from there. On
    // unequipping the hand is already empty, which is why that handler takes the item from the
    // event.
    FollowHand(EquipableSwitcher::Instance->GetEquippedWeapon(), true);
}

void InteractableItemPlacer::FollowHand(Asset<InventoryItem> item, bool isHeld) {
    if (!IsListed(item)) return;
    if (_checkIfPlayerHoldingAcceptedItemAndHighlight) _eventsToInvokeBesidesHighlighting.Invoke();
    if (_checkIfPlayerHoldingAcceptedItemAndEnableInteraction) Get<InteractReceiver>()->SetInteractableTag(isHeld);
}

void InteractableItemPlacer::Interact() {
    if (!GetAnyInteractableAction()) {
        Player::Instance->GetPlayerUI()->SetAndShowHintTextBriefly(_localizedInteractErrorMessage.Resolve(),
                                                                   _timeToShowInteractErrorMessage);
        return;
    }
    const Ref<SceneObject> emptySlot = FindEmptySlot();
    EquipableSwitcher::Instance->PlaceItem(emptySlot ? *emptySlot : GetFirstItemPlacerPosition(),
                                           _setIsKinematicUponPlacement);
    if (emptySlot) Player::Instance->GetPlayerInteractor()->ResetInteractable();
    OnAnyItemPlaced.Raise(*this);
}

bool InteractableItemPlacer::GetAnyInteractableAction() {
    const Asset<InventoryItem> held = EquipableSwitcher::Instance->GetEquippedWeapon();
    // An empty hand gives false even when the list is empty and accepts anything.
    return held && (_acceptedInventoryItemList.empty() || IsListed(held));
}

bool InteractableItemPlacer::IsListed(Asset<InventoryItem> item) const {
    // An empty list contains nothing and gives false here; GetAnyInteractableAction decides the
    // accept-anything case before it asks.
    return std::ranges::find(_acceptedInventoryItemList, item) != _acceptedInventoryItemList.end();
}

Ref<SceneObject> InteractableItemPlacer::FindEmptySlot() const {
    for (const Ref<SceneObject>& spot : _placedItemTransformList) {
        // List order decides: with the first of three spots taken and the other two free, the
        // second is returned.
        if (spot->Get<Sensor>()->Detections().empty()) return spot;
    }
    return nullptr;
}

}  // namespace quendrel
