#pragma once

#include <vector>

#include "engine/data/Asset.h"

namespace quendrel {

class InventoryItem;

/// One order that a customer may give.
class OrderListSO final : public DataAsset {
public:
    static void Describe(Schema<OrderListSO>& schema);

    const std::vector<Asset<InventoryItem>>& GetOrderedItemList() const { return _orderedItemList; }

private:
    std::vector<Asset<InventoryItem>> _orderedItemList;
};

}  // namespace quendrel
