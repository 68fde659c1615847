/*
 * Turns the use of a loose item into a flight to the hand or a shot of the held tool. Interact
 * passes the player to TryToPickupItem, and the item is given when the flight ends.
 * GetAnyInteractableAction may put a combination's prompt on the receiver, which Unhover takes off
 * again.
 */
#include "player/items/InteractablePickup.h"

#include <utility>

#include "engine/data/Schema.h"
#include "player/interaction/ICombine.h"
#include "player/movement/Player.h"

namespace quendrel {

void InteractablePickup::Describe(Schema<InteractablePickup>& schema) { schema.Needs<InteractReceiver, Pickup>(); }

void InteractablePickup::OnStart() {
    ItemGiver::OnStart();
    _interactReceiver = Get<InteractReceiver>();
    if (const auto item = _pickup->GetItem()) _interactReceiver->SetInteractPromptString(item->GetDisplayName());
}

void InteractablePickup::Interact() { TryToPickupItem(_player->Object()); }

void InteractablePickup::Unhover() {
    if (std::exchange(_prepareToResetOnUnhover, false)) _interactReceiver->SetUseAltControlPrompt(false);
}

bool InteractablePickup::GetAnyInteractableAction() {
    if (!_equipableSwitcher->GetIsEquipped()) return true;
    const auto combine = Get<ICombine>();
    if (!combine || !combine->CheckIfAnyValidCombination(_equipableSwitcher->GetEquippedWeapon())) return false;
    // This query also changes the prompt, so the flag below records that Unhover has something to
    // undo.
    _interactReceiver->SetUseAltControlPrompt(true);
    _interactReceiver->SetAltControlPromptString(combine->GetCombineControlPrompt());
    _prepareToResetOnUnhover = true;
    return true;
}

void InteractablePickup::TryToPickupItem(const SceneObject& other) {
    const Asset<EquipableItem> item = OfferTo(other);
    if (!item) return;
    // A tool is looked for before MustKeepHeldItem is asked, so it fires whatever that check would
    // say.
    if (const auto tool = _equipableSwitcher->GetFireable()) {
        tool->InteractFire();
        return;
    }
    if (MustKeepHeldItem()) return;

    _interactReceiver->UnhoverRequest();
    TakeOutOfPlay(Object());
    OnPickup.Raise(*this);
    OnAnyPickup.Raise(*this);
    FlyToHand(Object(), [this, item] {
        // Give comes first, because Destroy removes the object that this callback belongs to.
        Give(item);
        Object().Destroy();
    });
}

}  // namespace quendrel
