#pragma once

#include "engine/scene/Component.h"
#include "player/items/InventoryItem.h"

namespace quendrel {

class Inventory;

/// Says which item a world object stands for, and how many of it.
class Pickup final : public Component {
public:
    static void Describe(Schema<Pickup>& schema);

    /// An item that does not stack always counts one.
    void Setup(Asset<InventoryItem> newItem, int newNumber);

    Asset<InventoryItem> GetItem() const { return item; }
    int GetNumber() const { return number; }

    /// What leaves the hand is a fresh copy of its template. This tells it from a thing that is really new.
    bool HasBeenHeld() const { return _hasBeenHeld; }
    void MarkAsHeld() { _hasBeenHeld = true; }

    bool CanBePickedUp() const;

    /// Moves it from the world into the inventory, if there is room.
    void PickupItem();
    void DestroyPickup() { Object().Destroy(); }

private:
    void OnStart() override;

    Asset<InventoryItem> item;
    int number = 1;

    Ref<Inventory> inventory;
    bool _hasBeenHeld = false;
};

}  // namespace quendrel
