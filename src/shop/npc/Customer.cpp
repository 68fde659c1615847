/*
 * Runs a customer as a state machine. OnCreate fetches the components and builds every state,
 * OnStart enters the first one according to the default state, and from then on the current state
 * is updated each frame. The public calls either switch state or pass a request on to the
 * dialogue, the path agent or the manager. Those that touch a component or a state need OnCreate
 * to have run.
 */
#include "shop/npc/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/navigation/PathAgent.h"
#include "player/items/InventoryItem.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/CustomerManager.h"
#include "shop/npc/states/CustomerState_DoNothing.h"
#include "shop/npc/states/CustomerState_Leaving.h"
#include "shop/npc/states/CustomerState_MoveToQueue.h"
#include "shop/npc/states/CustomerState_OrderCompleted.h"
#include "shop/npc/states/CustomerState_Queuing.h"
#include "shop/npc/states/CustomerState_RunToPosition.h"
#include "shop/npc/states/CustomerState_WaitingForOrder.h"
#include "shop/npc/states/CustomerState_WaitingToGiveOrder.h"
#include "shop/store/OrderListSO.h"

namespace quendrel {

void Customer::Describe(Schema<Customer>& schema) {
    schema.Field("_requestOrderDialogue", &Customer::_requestOrderDialogue);
    schema.Field("_orderCompletedDialogue", &Customer::_orderCompletedDialogue);
    schema.Field("_orderItemCombinationList", &Customer::_orderItemCombinationList);
    schema.Field("_orderItemList", &Customer::_orderItemList);
    schema.Field("_destination", &Customer::_destination);
    schema.Field("_defaultState", &Customer::_defaultState);
    schema.Operation("SetAllowInteraction", &Customer::SetAllowInteraction);
    schema.Operation("SetFollowerSpeed", &Customer::SetFollowerSpeed);
    schema.Operation("EnterStateRunToPosition", &Customer::EnterStateRunToPosition);
    schema.Needs<PathAgent, Animator, InteractableDialogue>();
}

void Customer::CompleteOrder() {
    // CompleteOrder belongs to the waiting state and not to the common base, which is why that
    // state's pointer keeps its own type.
    if (_customerStateMachine.GetCurrentState() == _customerStateWaitingForOrder) {
        _customerStateWaitingForOrder->CompleteOrder();
    }
}

void Customer::StartDialogue(const std::string& dialogueName) {
    _interactableDialogue->StartExternalDialogue(dialogueName, true, false);
}

void Customer::ChangeDialogueString(const std::string& dialogueString) {
    _interactableDialogue->ChangeDialogueString(dialogueString);
}

// The flag and the object's tag change together; setting the tag alone would leave the flag out of
// step.
void Customer::SetAllowInteraction(bool allowInteraction) {
    _allowInteraction = allowInteraction;
    Object().SetTag(allowInteraction ? kInteractableTag : kUntagged);
}

void Customer::ExitStall() {
    // Taken off the list before being destroyed, so the manager cannot hand this customer out
    // again.
    CustomerManager::Instance->RemoveCustomerFromSpawnList(*this);
    Object().Destroy();
}

void Customer::SetFollowerSpeed(float speed) { _followerEntity->maxSpeed = speed; }

void Customer::EnterStateRunToPosition(Ref<SceneObject> position) {
    // Stored before the change of state, so the new target is already in place when the running
    // state takes over.
    _destination = position;
    _customerStateMachine.ChangeState(*_customerStateRunToPosition);
}

// A pending path counts as not arrived, because the remaining distance does not yet describe the
// new route. After that the limit is inclusive: with an end distance of 0.5, both 0.5 and 0.4 left
// count as arrived, and 0.6 does not.
bool Customer::HasArrived() const {
    return !_followerEntity->IsWaitingForPath() &&
           _followerEntity->RemainingDistance() <= _followerEntity->endReachedDistance;
}

// The states are built here and not in OnStart, so a spawner can set the speed or use the dialogue
// as soon as it has the customer.
void Customer::OnCreate() {
    _followerEntity = Get<PathAgent>();
    _animator = Get<Animator>();
    _interactableDialogue = Get<InteractableDialogue>();

    CustomerStateMachine& machine = _customerStateMachine;
    _customerStateMoveToQueue = &machine.Add<CustomerState_MoveToQueue>(*this, "IsWalking");
    _customerStateQueuing = &machine.Add<CustomerState_Queuing>(*this, "IsIdle");
    _customerStateWaitingToGiveOrder = &machine.Add<CustomerState_WaitingToGiveOrder>(*this, "IsIdle");
    _customerStateWaitingForOrder = &machine.Add<CustomerState_WaitingForOrder>(*this, "IsIdle");
    _customerStateOrderCompleted = &machine.Add<CustomerState_OrderCompleted>(*this, "IsIdle");
    _customerStateLeaving = &machine.Add<CustomerState_Leaving>(*this, "IsWalking");
    _CustomerStateDoNothing = &machine.Add<CustomerState_DoNothing>(*this, "IsIdle");
    _customerStateRunToPosition = &machine.Add<CustomerState_RunToPosition>(*this, "IsWalking");
}

void Customer::OnStart() {
    if (_defaultState == DefaultState::MoveToQueue) {
        _customerStateMachine.Initialize(*_customerStateMoveToQueue);
        // Only customers that start by queuing draw a random order. One that starts by running,
        // and is sent to the queue later, keeps the item list it was set up with, as does one with
        // no combinations. The draw follows Initialize, so whatever that call runs still sees the
        // old list.
        if (!_orderItemCombinationList.empty()) {
            _orderItemList = Use<Random>().Pick(_orderItemCombinationList)->GetOrderedItemList();
        }
    } else if (_defaultState == DefaultState::RunToPosition) {
        _customerStateMachine.Initialize(*_customerStateRunToPosition);
    } else {
        _customerStateMachine.Initialize(*_CustomerStateDoNothing);
    }
}

}  // namespace quendrel
