#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "player/items/ActionItem.h"

namespace quendrel {

/// Numbered slots of action items.
class ActionStore final : public Component {
public:
    struct DockedItemSlot {
        Asset<ActionItem> item;
        int number = 0;
    };

    Asset<ActionItem> GetAction(int index) const { return SlotAt(index).item; }
    int GetNumber(int index) const { return SlotAt(index).number; }

    /// A slot that holds another item is left alone.
    void AddAction(Asset<InventoryItem> item, int index, int number);
    void RemoveItems(int index, int number);

    /// False when the slot has nothing to use.
    bool Use(int index, SceneObject& user);

    /// How many of `item` the slot could still take.
    int MaxAcceptable(Asset<InventoryItem> item, int index) const;

    Event<> storeUpdated;

private:
    DockedItemSlot SlotAt(int index) const;

    std::map<int, DockedItemSlot> dockedItems;
};

}  // namespace quendrel
