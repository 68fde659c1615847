#pragma once

#include "player/items/InventoryItem.h"

namespace quendrel {

/// An item that is used from an action slot, and never held.
class ActionItem : public InventoryItem {
public:
    static void Describe(Schema<ActionItem>& schema);

    virtual void Use(SceneObject& user) const;
    bool isConsumable() const { return consumable; }

private:
    bool consumable = false;  ///< Each use takes one away.
};

}  // namespace quendrel
