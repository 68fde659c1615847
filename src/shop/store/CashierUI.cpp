/*
 * Mirrors the store's events on the register: a received order adds rows, a delivery removes them,
 * and added money rewrites the total. It keeps no copy of the order or the cash.
 */
#include "shop/store/CashierUI.h"

#include "engine/data/Schema.h"
#include "engine/text/WorldText.h"
#include "player/items/InventoryItem.h"

namespace quendrel {
namespace {

constexpr float kRowHeight = 0.04f;

}  // namespace

void CashierUI::Describe(Schema<CashierUI>& schema) {
    schema.Field("_orderListParent", &CashierUI::_orderListParent).Required();
    schema.Field("_orderItemTemplate", &CashierUI::_orderItemTemplate).Required();
    schema.Field("_totalCashText", &CashierUI::_totalCashText).Required();
}

void CashierUI::OnStart() {
    StoreManager& store = *StoreManager::Instance;
    store.OnOrderReceived.Subscribe(this, &CashierUI::StoreManager_OnOrderReceived);
    store.OnOrderDelivered.Subscribe(this, &CashierUI::StoreManager_OnOrderDelivered);
    store.OnMoneyAdded.Subscribe(this, &CashierUI::StoreManager_OnMoneyAdded);
    // Writes the total once by hand, since the event comes only when money is added.
    StoreManager_OnMoneyAdded();
}

void CashierUI::StoreManager_OnOrderReceived(const StoreManager::OnOrderReceivedArgs& order) {
    float y = 0.0f;
    for (const Asset<InventoryItem>& item : order.OrderedItemList) {
        WorldText& row = _orderItemTemplate.Instantiate({.parent = &*_orderListParent});
        // Steps down before placing, so the rows sit at -0.04, -0.08, -0.12 and so on. An item
        // ordered twice gets two rows.
        y -= kRowHeight;
        row.Object().SetLocalPosition({0.0f, y, 0.0f});
        row.SetText(item->GetDisplayName());
        row.Object().SetActive(true);
    }
}

void CashierUI::StoreManager_OnOrderDelivered() {
    for (const auto& row : _orderListParent->Children()) {
        // The template is a child of the same list and must survive, because the next order's rows
        // are copied from it.
        if (row.get() != &_orderItemTemplate.Object()) row->Destroy();
    }
}

void CashierUI::StoreManager_OnMoneyAdded() {
    // Two decimals, so 3.5 shows as $3.50.
    _totalCashText->SetText(fmt::format("${:.2f}", StoreManager::Instance->GetTotalCashMoney()));
}

}  // namespace quendrel
