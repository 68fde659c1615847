#pragma once

#include "player/items/InventoryItem.h"

namespace quendrel {

/// An item that can be held in the hand.
class EquipableItem final : public InventoryItem {
public:
    static void Describe(Schema<EquipableItem>& schema);

    /// Makes what is seen in the hand, exactly at `hand` and as its child.
    SceneObject& InstantiateInHand(SceneObject& hand) const;

    const Template<>& GetEquipableTemplate() const { return equipableTemplate; }
    bool GetCanStore() const { return canStore; }
    bool GetIsNotTrashable() const { return isNotTrashable; }
    bool GetIsNotDroppable() const { return isNotDroppable; }

private:
    Template<> equipableTemplate;  ///< What is seen in the hand.
    bool canStore = true;  ///< It takes an inventory slot, and is put away, not dropped, when another replaces it.
    bool isNotTrashable = false;
    bool isNotDroppable = false;
};

}  // namespace quendrel
