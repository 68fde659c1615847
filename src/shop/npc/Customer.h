#pragma once

#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Template.h"
#include "shop/npc/CustomerState.h"

namespace quendrel {

class Animator;
class CustomerState_WaitingForOrder;
class InteractableDialogue;
class InventoryItem;
class OrderListSO;
class PathAgent;

/// Someone who walks to the queue, orders in conversation, waits for the drink, pays and leaves.
class Customer final : public Component {
public:
    enum class DefaultState { DoNothing, MoveToQueue, RunToPosition };

    static void Describe(Schema<Customer>& schema);
    static void ResetStaticData() { OnAnyCustomerLeaving.Clear(); }

    /// Ignored unless the customer is waiting for the order.
    void CompleteOrder();

    /// Control comes back at the end, the interact tag does not.
    void StartDialogue(const std::string& dialogueName);
    void ChangeDialogueString(const std::string& dialogueString);
    void SetAllowInteraction(bool allowInteraction);

    /// Takes the customer out of the game.
    void ExitStall();
    void InvokeOnAnyCustomerLeaving() { OnAnyCustomerLeaving.Raise(*this); }

    void SetFollowerSpeed(float speed);
    void SetDefaultState(DefaultState defaultState) { _defaultState = defaultState; }
    void SetDestinationPosition(Ref<SceneObject> transform) { _destination = transform; }
    void EnterStateRunToPosition(Ref<SceneObject> position);

    /// Reserves the first free queue slot and heads for it.
    void EnterStateMoveToQueue() { _customerStateMachine.ChangeState(*_customerStateMoveToQueue); }
    void EnterStateLeaving() { _customerStateMachine.ChangeState(*_customerStateLeaving); }

    bool HasArrived() const;
    const std::vector<Asset<InventoryItem>>& GetOrder() const { return _orderItemList; }

    static inline Event<Customer&> OnAnyCustomerLeaving;

    Template<Customer> SourceTemplate;  ///< Set only on the copies that the manager keeps ready.
    CustomerStateMachine _customerStateMachine;
    Ref<PathAgent> _followerEntity;
    Ref<Animator> _animator;
    Ref<InteractableDialogue> _interactableDialogue;

private:
    friend class CustomerState_MoveToQueue;
    friend class CustomerState_WaitingToGiveOrder;
    friend class CustomerState_WaitingForOrder;
    friend class CustomerState_OrderCompleted;
    friend class CustomerState_RunToPosition;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { _customerStateMachine.GetCurrentState()->Update(DeltaTime()); }

    std::string _requestOrderDialogue;
    std::string _orderCompletedDialogue;
    bool _allowInteraction = false;
    std::vector<Asset<OrderListSO>> _orderItemCombinationList;  ///< One of these, at random, becomes the order.
    std::vector<Asset<InventoryItem>> _orderItemList;
    Ref<SceneObject> _destination;
    DefaultState _defaultState = DefaultState::MoveToQueue;

    CustomerState* _customerStateMoveToQueue = nullptr;
    CustomerState* _customerStateQueuing = nullptr;
    CustomerState* _customerStateWaitingToGiveOrder = nullptr;
    CustomerState_WaitingForOrder* _customerStateWaitingForOrder = nullptr;
    CustomerState* _customerStateOrderCompleted = nullptr;
    CustomerState* _customerStateLeaving = nullptr;
    CustomerState* _CustomerStateDoNothing = nullptr;
    CustomerState* _customerStateRunToPosition = nullptr;
};

}  // namespace quendrel
