#pragma once

#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Has its closing conversation, if there is one, and pays on the way out of this state.
class CustomerState_OrderCompleted final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void Exit() override;

private:
    void InteractableDialogue_OnDialogueEnded();
};

}  // namespace quendrel
