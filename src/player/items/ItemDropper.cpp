/*
 * Spawns pickups through the item itself and keeps a reference to each. References to destroyed
 * pickups stay in the list until `RemoveDestroyedDrops` is called.
 */
#include "player/items/ItemDropper.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ItemDropper::Describe(Schema<ItemDropper>& schema) {
    // The types spelled out here choose the overload that drops a single item.
    schema.Operation<void, ItemDropper, Asset<InventoryItem>>("DropItem", &ItemDropper::DropItem);
    schema.Operation("RemoveDestroyedDrops", &ItemDropper::RemoveDestroyedDrops);
}

void ItemDropper::SpawnPickup(Asset<InventoryItem> item, const Vec3& spawnLocation, int number) {
    droppedItems.emplace_back(item->SpawnPickup(spawnLocation, number));
}

void ItemDropper::RemoveDestroyedDrops() {
    std::erase_if(droppedItems, [](const Ref<Pickup>& dropped) { return !dropped; });
}

}  // namespace quendrel
