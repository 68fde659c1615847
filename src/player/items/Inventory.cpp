/*
 * Keeps items with their numbers in slots and raises inventoryUpdated once an addition or removal
 * here has taken effect. AddItemToSlot and FindSlot prefer a stack that already holds the item,
 * and AddAt writes to the slot it is given.
 */
#include "player/items/Inventory.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "player/items/EquipableItem.h"

namespace quendrel {
namespace {

constexpr int kMostSlots = 256;

}  // namespace

void Inventory::Describe(Schema<Inventory>& schema) {
    schema.Field("inventorySize", &Inventory::inventorySize).Within(0, kMostSlots);
    schema.Operation("DebugPlayerItems", &Inventory::DebugPlayerItems);
}

int Inventory::FindSlot(Asset<InventoryItem> item) const {
    const int stack = FindStack(item);
    return stack != kNoSlot ? stack : FindEmptySlot();
}

int Inventory::FindStack(Asset<InventoryItem> item) const {
    // The null test matters twice: IsStackable could not be called, and a search for null would
    // match the first empty slot.
    return item && item->IsStackable() ? FindSlotOfExistingItem(item) : kNoSlot;
}

int Inventory::FindSlotOfExistingItem(Asset<InventoryItem> item) const {
    const auto found = std::ranges::find(slots, item, &InventorySlot::item);
    return found == slots.end() ? kNoSlot : static_cast<int>(found - slots.begin());
}

bool Inventory::AddItemToSlot(int slot, Asset<InventoryItem> item, int number) {
    Log::Info("{} Adding Item {}", slot, item->Label());
    if (GetItemInSlot(slot)) return AddToFirstEmptySlot(item, number);
    const int stack = FindStack(item);
    // An existing stack wins over the requested slot: with a stack in slot 2, adding to empty slot
    // 5 still goes to slot 2.
    return AddAt(stack != kNoSlot ? stack : slot, item, number);
}

bool Inventory::AddAt(int slot, Asset<InventoryItem> item, int number) {
    if (!IsSlot(slot) || !item) return false;
    At(slot).item = item;
    // Adding instead of assigning lets a stack grow: 4 held and 3 more make 7.
    At(slot).number += number;
    inventoryUpdated.Raise();
    return true;
}

void Inventory::RemoveFromSlot(int slot, int number) {
    if (!GetItemInSlot(slot)) return;
    Log::Info("Removing item {} from slot{}", At(slot).item->GetDisplayName(), slot);
    At(slot).number -= number;
    // Taking 5 from a stack of 2 gives -3, which clears the whole slot, so the item is no longer
    // found there.
    if (At(slot).number <= 0) At(slot) = {};
    inventoryUpdated.Raise();
}

Template<> Inventory::GetEquipableItemTemplateFromID(const std::string& itemID) const {
    const auto item = InventoryItem::GetFromID(GetServices(), itemID).As<const EquipableItem>();
    return item ? item->GetEquipableTemplate() : Template<>();
}

void Inventory::DebugPlayerItems() {
    for (const InventorySlot& slot : slots) {
        if (!slot.item) return;
        Log::Info("{}", slot.item->GetDisplayName());
    }
}

}  // namespace quendrel
