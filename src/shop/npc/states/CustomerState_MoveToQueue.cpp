/*
 * Reserves a slot on entry, then walks, turns, and picks the next state by the slot's index. The
 * store enters this state again to move a customer up.
 */
#include "shop/npc/states/CustomerState_MoveToQueue.h"

#include "engine/navigation/PathAgent.h"
#include "shop/npc/Customer.h"
#include "shop/npc/TurnToFace.h"
#include "shop/store/StoreManager.h"

namespace quendrel {

void CustomerState_MoveToQueue::Enter() {
    CustomerState::Enter();
    // Also fills in _queueIndex, which Update reads on arrival.
    _destination = StoreManager::Instance->GetOpenQueuePosition(_customer, _queueIndex);
    _lookAtUponArrival = StoreManager::Instance->GetStoreLookAtPosition();
    _customer._followerEntity->SetTarget(_destination);
    _customer.SetAllowInteraction(false);
}

void CustomerState_MoveToQueue::Update(float seconds) {
    CustomerState::Update(seconds);
    if (!_customer.HasArrived()) return;
    if (_lookAtUponArrival && !TurnToFace(_customer.Object(), _lookAtUponArrival->Position(), seconds)) return;
    // Index 0 is the front slot, where the order is given; a customer at index 2 queues instead.
    _stateMachine.ChangeState(_queueIndex == 0 ? *_customer._customerStateWaitingToGiveOrder
                                               : *_customer._customerStateQueuing);
}

}  // namespace quendrel
