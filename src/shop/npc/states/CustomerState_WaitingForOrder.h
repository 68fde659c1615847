#pragma once

#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Has the store hold its order until that is delivered. Asked again, it repeats itself.
class CustomerState_WaitingForOrder final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void CompleteOrder();
};

}  // namespace quendrel
