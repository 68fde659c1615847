#pragma once

#include "shop/store/StoreManager.h"

namespace quendrel {

class WorldText;

/// The register's display: the order, a row to each item, and the cash total.
class CashierUI final : public Component {
public:
    static void Describe(Schema<CashierUI>& schema);

private:
    void OnStart() override;

    void StoreManager_OnOrderReceived(const StoreManager::OnOrderReceivedArgs& order);
    void StoreManager_OnOrderDelivered();
    void StoreManager_OnMoneyAdded();

    Ref<SceneObject> _orderListParent;
    Template<WorldText> _orderItemTemplate;  ///< An inactive child of `_orderListParent`.
    Ref<WorldText> _totalCashText;
};

}  // namespace quendrel
