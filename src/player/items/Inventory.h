#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/items/InventoryItem.h"

namespace quendrel {

/// A fixed row of slots, each with one kind of item and a count. No screen shows it.
class Inventory final : public Component {
public:
    struct InventorySlot {
        Asset<InventoryItem> item;
        int number = 0;
    };

    static constexpr int kNoSlot = -1;
    static constexpr int kMostAtOnce = 10'000;  ///< The largest number that data may give one pickup.

    static void Describe(Schema<Inventory>& schema);

    /// Where the item would go: onto its stack, or else into the first empty slot.
    int FindSlot(Asset<InventoryItem> item) const;
    int FindStack(Asset<InventoryItem> item) const;
    int FindEmptySlot() const { return FindSlotOfExistingItem(nullptr); }
    int FindSlotOfExistingItem(Asset<InventoryItem> item) const;
    bool HasSpaceFor(Asset<InventoryItem> item) const { return FindSlot(item) != kNoSlot; }
    bool HasItem(Asset<InventoryItem> item) const { return item && FindSlotOfExistingItem(item) != kNoSlot; }

    bool AddToFirstEmptySlot(Asset<InventoryItem> item, int number) { return AddAt(FindSlot(item), item, number); }

    /// `slot` is only a wish: the item goes elsewhere if that is taken, or if it has a stack already.
    bool AddItemToSlot(int slot, Asset<InventoryItem> item, int number);
    void RemoveFromSlot(int slot, int number);

    Asset<InventoryItem> GetItemInSlot(int slot) const { return IsSlot(slot) ? At(slot).item : nullptr; }
    int GetNumberInSlot(int slot) const { return IsSlot(slot) ? At(slot).number : 0; }
    int GetSize() const { return static_cast<int>(slots.size()); }
    int GetInventorySlotsLength() const { return GetSize(); }

    Template<> GetEquipableItemTemplateFromID(const std::string& itemID) const;
    void DebugPlayerItems();

    Event<> inventoryUpdated;

private:
    void OnCreate() override { slots.resize(static_cast<std::size_t>(inventorySize)); }

    bool AddAt(int slot, Asset<InventoryItem> item, int number);
    bool IsSlot(int slot) const { return slot >= 0 && slot < GetSize(); }
    InventorySlot& At(int slot) { return slots[static_cast<std::size_t>(slot)]; }
    const InventorySlot& At(int slot) const { return slots[static_cast<std::size_t>(slot)]; }

    int inventorySize = 16;

    std::vector<InventorySlot> slots;
};

}  // namespace quendrel
