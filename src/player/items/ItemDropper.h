#pragma once

#include <string>
#include <vector>

#include "player/items/Pickup.h"

namespace quendrel {

/// Puts items into the world where it stands, and keeps track of them.
class ItemDropper : public Component {
public:
    struct DropRecord {
        std::string itemID;
        int number = 0;
    };

    static void Describe(Schema<ItemDropper>& schema);

    void DropItem(Asset<InventoryItem> item) { DropItem(item, 1); }
    void DropItem(Asset<InventoryItem> item, int number) { SpawnPickup(item, GetDropLocation(), number); }
    void SpawnPickup(Asset<InventoryItem> item, const Vec3& spawnLocation, int number);
    void RemoveDestroyedDrops();

    std::vector<Ref<Pickup>> droppedItems;

protected:
    virtual Vec3 GetDropLocation() const { return Position(); }
};

}  // namespace quendrel
