#pragma once

#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Stands where it is until a script moves it on.
class CustomerState_DoNothing final : public CustomerState {
public:
    using CustomerState::CustomerState;
};

}  // namespace quendrel
