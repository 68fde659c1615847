/*
 * Holds an item and its count in the world and moves both into the scene's inventory. The
 * inventory is looked up once, at the start; without one, the pickup stays where it is.
 */
#include "player/items/Pickup.h"

#include "engine/data/Schema.h"
#include "player/items/Inventory.h"

namespace quendrel {

void Pickup::Describe(Schema<Pickup>& schema) {
    schema.Field("item", &Pickup::item);
    schema.Field("number", &Pickup::number).Within(1, Inventory::kMostAtOnce);
    schema.Operation("PickupItem", &Pickup::PickupItem);
    schema.Operation("DestroyPickup", &Pickup::DestroyPickup);
}

void Pickup::OnStart() {
    inventory = FindInScene<Inventory>();
    if (!inventory) {
        Log::Warning(*this, "There is no Inventory class in the scene, but there is a pick up, please add one");
    }
}

void Pickup::Setup(Asset<InventoryItem> newItem, int newNumber) {
    item = newItem;
    // With 5 asked for, a stacking item counts 5 and another counts 1, as does a null item.
    number = item && item->IsStackable() ? newNumber : 1;
}

bool Pickup::CanBePickedUp() const { return inventory && inventory->HasSpaceFor(item); }

void Pickup::PickupItem() {
    // The object is destroyed only if the inventory reports success; otherwise it remains and can
    // be tried again.
    if (inventory && inventory->AddToFirstEmptySlot(item, number)) DestroyPickup();
}

}  // namespace quendrel
