#pragma once

#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Stands at the counter until the player has heard the order.
class CustomerState_WaitingToGiveOrder final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void Exit() override;

private:
    void InteractableDialogue_OnDialogueEnded();
};

}  // namespace quendrel
