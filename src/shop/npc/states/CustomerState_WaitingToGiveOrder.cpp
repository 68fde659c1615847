/*
 * Offers the order as a conversation and waits for its end, which moves the customer on to waiting
 * for the goods.
 */
#include "shop/npc/states/CustomerState_WaitingToGiveOrder.h"

#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Customer.h"
#include "shop/npc/states/CustomerState_WaitingForOrder.h"

namespace quendrel {

void CustomerState_WaitingToGiveOrder::Enter() {
    CustomerState::Enter();
    // The text is set before interaction is allowed, so the player can't open the talk with an
    // older line.
    _customer.ChangeDialogueString(_customer._requestOrderDialogue);
    _customer.SetAllowInteraction(true);
    _customer._interactableDialogue->OnDialogueEnded.Subscribe(
        this, &CustomerState_WaitingToGiveOrder::InteractableDialogue_OnDialogueEnded);
}

void CustomerState_WaitingToGiveOrder::Exit() {
    CustomerState::Exit();
    // The next state lets the player hear the order again; a handler left behind would then
    // re-enter that state and resend the order.
    _customer._interactableDialogue->OnDialogueEnded.Unsubscribe(
        this, &CustomerState_WaitingToGiveOrder::InteractableDialogue_OnDialogueEnded);
}

void CustomerState_WaitingToGiveOrder::InteractableDialogue_OnDialogueEnded() {
    _stateMachine.ChangeState(*_customer._customerStateWaitingForOrder);
}

}  // namespace quendrel
