#pragma once

#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Goes where a script sends it, and stands there, able to walk on later.
class CustomerState_RunToPosition final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void Update(float seconds) override;
};

}  // namespace quendrel
