/*
 * Keeps stacks of action items by slot number in a map, where a missing entry means an empty slot.
 * Adding and removing raise `storeUpdated`.
 */
#include "player/items/ActionStore.h"

#include <limits>

namespace quendrel {

ActionStore::DockedItemSlot ActionStore::SlotAt(int index) const {
    const auto found = dockedItems.find(index);
    return found == dockedItems.end() ? DockedItemSlot{} : found->second;
}

void ActionStore::AddAction(Asset<InventoryItem> item, int index, int number) {
    // `try_emplace` leaves an occupied slot as it is. Adding 2 to 3 of the same item gives 5.
    const auto [entry, isNew] = dockedItems.try_emplace(index, DockedItemSlot{item.As<const ActionItem>(), number});
    if (!isNew && entry->second.item == item) entry->second.number += number;
    storeUpdated.Raise();
}

void ActionStore::RemoveItems(int index, int number) {
    const auto found = dockedItems.find(index);
    if (found == dockedItems.end()) return;
    found->second.number -= number;
    // Erased at zero or below, so a count that is too large just empties the slot.
    if (found->second.number <= 0) dockedItems.erase(found);
    storeUpdated.Raise();
}

bool ActionStore::Use(int index, SceneObject& user) {
    const Asset<ActionItem> action = GetAction(index);
    if (!action) return false;
    action->Use(user);
    if (action->isConsumable()) RemoveItems(index, 1);
    return true;
}

int ActionStore::MaxAcceptable(Asset<InventoryItem> item, int index) const {
    const auto action = item.As<const ActionItem>();
    const bool isOccupied = dockedItems.contains(index);
    if (!action || (isOccupied && GetAction(index) != action)) return 0;
    // Consumables stack without limit; others fit once, in an empty slot.
    if (action->isConsumable()) return std::numeric_limits<int>::max();
    return isOccupied ? 0 : 1;
}

}  // namespace quendrel
