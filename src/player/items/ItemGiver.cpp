/*
 * Brings the item of a pickup to the player. `OfferTo` decides whether there is something to equip
 * and `Give` hands it over; `TakeOutOfPlay` and `FlyToHand` can come between them to show it
 * flying. One flag ties each interaction block to its release, whether the flight arrives or the
 * component is destroyed first.
 */
#include "player/items/ItemGiver.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "player/items/ActionItem.h"
#include "player/items/Inventory.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGameplayTags.h"

namespace quendrel {
namespace {

constexpr float kFlightSeconds = 0.2f;

}  // namespace

void ItemGiver::OnStart() {
    _player = Player::Instance;
    _pickup = Get<Pickup>();
    _equipableSwitcher = _player ? _player->Get<EquipableSwitcher>() : nullptr;
    _inventory = FindInScene<Inventory>();
}

Asset<EquipableItem> ItemGiver::OfferTo(const SceneObject& other) {
    // A doomed object is refused, so that a second contact before it is gone cannot give the item
    // again.
    if (!_player || &other != &_player->Object() || Object().IsDoomed() || !_pickup->CanBePickedUp()) return nullptr;
    if (_pickup->GetItem().As<const ActionItem>()) StoreActionItem();
    return _pickup->GetItem().As<const EquipableItem>();
}

bool ItemGiver::MustKeepHeldItem() const {
    return _equipableSwitcher->GetIsEquipped() && _equipableSwitcher->GetDisallowReplacingEquippedItem();
}

void ItemGiver::TakeOutOfPlay(SceneObject& thing) {
    thing.SetTag(kUntagged);
    if (const auto collider = thing.Get<Collider>()) collider->SetTrigger(true);
    // `exchange` returns the old flag, so a second call during the same block does not raise the
    // count again.
    if (!std::exchange(_isBlockingInteraction, true)) _player->GetPlayerGameplayTags()->AddTagInteractionBlocker(1);
    for (const auto& collider : thing.GetAll<Collider>()) collider->SetEnabled(false);
}

void ItemGiver::FlyToHand(SceneObject& thing, Action onArrival) {
    TweenPosition(thing, _equipableSwitcher->GetPickupPosition()->Position(), kFlightSeconds)
        .OnComplete([this, onArrival = std::move(onArrival)] {
            EndFlight();
            onArrival();
        });
}

void ItemGiver::EndFlight() {
    // Runs on arrival and again on destruction. The cleared flag turns the second call away, so
    // the count drops once for each block.
    if (!std::exchange(_isBlockingInteraction, false) || !_player) return;
    _player->GetPlayerGameplayTags()->AddTagInteractionBlocker(-1);
}

void ItemGiver::Give(Asset<EquipableItem> item) {
    _equipableSwitcher->TryEquipNewItem(item);
    if (!item->GetCanStore()) return;
    // The slot must be asked for before the item is added. If a non-stacking item is about to fill
    // slot 2, `FindSlot` would afterwards name the next empty slot instead.
    _equipableSwitcher->SetCurrentlyEquippedSlot(_inventory->FindSlot(item));
    _inventory->AddToFirstEmptySlot(item, _pickup->GetNumber());
}

}  // namespace quendrel
