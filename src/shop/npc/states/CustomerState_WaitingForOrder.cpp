/*
 * Replaces the store's held order with this customer's.
 */
#include "shop/npc/states/CustomerState_WaitingForOrder.h"

#include "shop/npc/Customer.h"
#include "shop/store/StoreManager.h"

namespace quendrel {

void CustomerState_WaitingForOrder::Enter() {
    CustomerState::Enter();
    _customer.SetAllowInteraction(true);
    // SendOrders appends to the held list, so an earlier order's items would otherwise be
    // announced again with these.
    StoreManager::Instance->ClearOrders();
    StoreManager::Instance->SendOrders(_customer.GetOrder());
}

void CustomerState_WaitingForOrder::CompleteOrder() {
    _stateMachine.ChangeState(*_customer._customerStateOrderCompleted);
}

}  // namespace quendrel
