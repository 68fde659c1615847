#pragma once

#include <string>

#include "player/items/InventoryItem.h"

namespace quendrel {

/// Something in the world that the held item can be added to.
class ICombine {
public:
    /// False, and nothing changes, when the item does not go with this.
    virtual bool Combine(Asset<InventoryItem> inventoryItem) = 0;
    virtual bool CheckIfAnyValidCombination(Asset<InventoryItem> inventoryItem) const = 0;

    /// The control hint for the item that is in the hand now.
    virtual std::string GetCombineControlPrompt() const = 0;

protected:
    ~ICombine() = default;
};

}  // namespace quendrel
