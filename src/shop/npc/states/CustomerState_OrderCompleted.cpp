/*
 * Plays the closing conversation and leaves when it ends, or leaves at once when there is none.
 * Both ways go through Exit, which has the store pay out.
 */
#include "shop/npc/states/CustomerState_OrderCompleted.h"

#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Customer.h"
#include "shop/store/StoreManager.h"

namespace quendrel {

void CustomerState_OrderCompleted::Enter() {
    CustomerState::Enter();
    if (_customer._orderCompletedDialogue.empty()) {
        _customer.EnterStateLeaving();
        // The state has already been left by now, so it must not go on to subscribe.
        return;
    }
    _customer.StartDialogue(_customer._orderCompletedDialogue);
    _customer.SetAllowInteraction(false);
    _customer._interactableDialogue->OnDialogueEnded.Subscribe(
        this, &CustomerState_OrderCompleted::InteractableDialogue_OnDialogueEnded);
}

void CustomerState_OrderCompleted::Exit() {
    CustomerState::Exit();
    _customer._interactableDialogue->OnDialogueEnded.Unsubscribe(
        this, &CustomerState_OrderCompleted::InteractableDialogue_OnDialogueEnded);
    // Paying here rather than at the end of the conversation covers the customer without a closing
    // line too.
    StoreManager::Instance->SpawnDenomination();
}

void CustomerState_OrderCompleted::InteractableDialogue_OnDialogueEnded() { _customer.EnterStateLeaving(); }

}  // namespace quendrel
