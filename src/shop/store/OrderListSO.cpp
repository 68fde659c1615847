/*
 * Reads an order's items from its data asset, where the list is required.
 */
#include "shop/store/OrderListSO.h"

#include "engine/data/Schema.h"
#include "player/items/InventoryItem.h"

namespace quendrel {

void OrderListSO::Describe(Schema<OrderListSO>& schema) {
    schema.Field("_orderedItemList", &OrderListSO::_orderedItemList).Required();
}

}  // namespace quendrel
