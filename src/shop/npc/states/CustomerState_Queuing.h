#pragma once

#include "shop/npc/Customer.h"

namespace quendrel {

/// Stands behind the customer at the counter until the store closes the queue up.
class CustomerState_Queuing final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override {
        CustomerState::Enter();
        _customer.SetAllowInteraction(false);
    }
};

}  // namespace quendrel
