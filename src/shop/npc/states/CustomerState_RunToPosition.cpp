/*
 * Walks to the destination held by the customer, then does nothing.
 */
#include "shop/npc/states/CustomerState_RunToPosition.h"

#include "engine/navigation/PathAgent.h"
#include "shop/npc/Customer.h"

namespace quendrel {

void CustomerState_RunToPosition::Enter() {
    CustomerState::Enter();
    // Read once on entry, so the customer's destination has to be set before the change to this
    // state.
    _customer._followerEntity->SetTarget(_customer._destination);
    _customer.SetAllowInteraction(false);
}

void CustomerState_RunToPosition::Update(float seconds) {
    CustomerState::Update(seconds);
    if (_customer.HasArrived()) _stateMachine.ChangeState(*_customer._CustomerStateDoNothing);
}

}  // namespace quendrel
