/*
 * Hands out copies of one item while the box itself stays. TryToPickupItem spawns a pickup and
 * flies it to the hand; on arrival the item is given and the pickup destroyed. The receiver's
 * interactable tag is off from the spawn until then.
 */
#include "player/items/InteractablePickupBox.h"

#include "engine/data/Schema.h"
#include "player/interaction/FeedbackCue.h"
#include "player/items/Inventory.h"
#include "player/movement/Player.h"

namespace quendrel {

void InteractablePickupBox::Describe(Schema<InteractablePickupBox>& schema) {
    using Self = InteractablePickupBox;
    schema.Field("_item", &Self::_item).Required();
    schema.Field("_pickupSpawnTransform", &Self::_pickupSpawnTransform);
    schema.Needs<InteractReceiver, Pickup>();
}

void InteractablePickupBox::OnStart() {
    ItemGiver::OnStart();
    _interactReceiver = Get<InteractReceiver>();
    _pickup->Setup(_item, 1);
    _interactReceiver->SetInteractPromptString(_item->GetDisplayName());
}

void InteractablePickupBox::Interact() { TryToPickupItem(_player->Object()); }

void InteractablePickupBox::TryToPickupItem(const SceneObject& other) {
    const Asset<EquipableItem> item = OfferTo(other);
    // Both refusals come before the spawn, so a refused use leaves no stray pickup in the world.
    if (!item || MustKeepHeldItem()) return;
    if (const auto feedback = Object().GetInChildren<InteractFeedback>()) feedback->PlayFeedbacks();

    const Vec3 source = _pickupSpawnTransform ? _pickupSpawnTransform->Position() : Position();
    const Ref<SceneObject> handedOut = item->SpawnPickup(source, 1).Object();
    _interactReceiver->SetInteractableTag(false);
    TakeOutOfPlay(*handedOut);
    OnAnyPickup.Raise(*this);
    FlyToHand(*handedOut, [this, item, handedOut] {
        Object().SetTag(kInteractableTag);
        Give(item);
        // The spawned pickup serves for the flight alone: Give works from the item, so the object
        // can go.
        handedOut->Destroy();
    });
}

void InteractablePickupBox::StoreActionItem() { _inventory->AddToFirstEmptySlot(_item, 1); }

}  // namespace quendrel
