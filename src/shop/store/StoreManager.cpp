/*
 * Keeps the queue slots and the held order, and announces changes to other parts of the shop
 * through events. Customers reserve a slot through GetOpenQueuePosition and send their order once
 * they are at the front. A delivery frees the front slot, and NotifyCustomerToMoveUp then closes
 * the gap as a separate step.
 */
#include "shop/store/StoreManager.h"

#include "engine/data/Schema.h"
#include "engine/physics/Sensor.h"
#include "player/items/InventoryItem.h"
#include "shop/npc/Customer.h"
#include "shop/store/InteractableMoney.h"

namespace quendrel {
namespace {

// Clears both fields together, because the search for a free slot looks at the flag alone.
void Vacate(StoreManager::QueuePosition& slot) {
    slot._customer = nullptr;
    slot._isOccupied = false;
}

}  // namespace

void StoreManager::QueuePosition::Describe(Schema<QueuePosition>& schema) {
    schema.Field("_position", &QueuePosition::_position).Required();
    schema.Field("_isOccupied", &QueuePosition::_isOccupied);
    schema.Field("_customer", &QueuePosition::_customer);
}

void StoreManager::Denomination::Describe(Schema<Denomination>& schema) {
    constexpr float kSmallestCoin = 0.01f;
    // Zero, negative values and NaN all fail this comparison.
    schema.Field("_value", &Denomination::_value).Must("a number of at least 0.01", [](float value) {
        return value >= kSmallestCoin;
    });
    schema.Field("_denominationTemplate", &Denomination::_denominationTemplate).Required();
}

void StoreManager::Describe(Schema<StoreManager>& schema) {
    using Self = StoreManager;
    schema.Field("_storePosition", &Self::_storePosition);
    schema.Field("_storeLookAtPosition", &Self::_storeLookAtPosition);
    schema.Field("_moneySpawnPosition", &Self::_moneySpawnPosition).Required();
    schema.Field("_triggerSensor", &Self::_triggerSensor).Required();
    schema.Field("_denominations", &Self::_denominations).Required();
    // The first slot is read without a test for an empty list, so there has to be at least one.
    schema.Field("_queuePositions", &Self::_queuePositions).Required();
    schema.Field("_exitDestination", &Self::_exitDestination).Required();
    schema.Operation("DeliverOrders", &Self::DeliverOrders);
    schema.Operation("NotifyCustomerToMoveUp", &Self::NotifyCustomerToMoveUp);
}

void StoreManager::SetStoreState(StoreState state) {
    // Stored before the event, so a listener that asks the store sees the new state. Setting the
    // same state again still raises it.
    _storeState = state;
    OnStoreStateChanged.Raise(*this, state);
}

void StoreManager::SendOrders(const std::vector<Asset<InventoryItem>>& items) {
    std::ranges::copy(items, std::back_inserter(_orderedItemList));
    // Announces the whole held list, not just the new items: with two held and one sent, listeners
    // get three.
    OnOrderReceived.Raise(*this, {_orderedItemList});
}

// Finds the first free slot and reserves it at once, before the customer has walked there, so that
// two customers on their way can't share one. With slots 0 and 1 taken, it answers slot 2 and sets
// index to 2. When the queue is full it reserves nothing, and answers null with kNoQueueIndex.
Ref<SceneObject> StoreManager::GetOpenQueuePosition(Customer& customer, int& index) {
    const auto slot = std::ranges::find(_queuePositions, false, &QueuePosition::_isOccupied);
    if (slot == _queuePositions.end()) {
        index = kNoQueueIndex;
        return nullptr;
    }
    slot->_customer = customer;
    slot->_isOccupied = true;
    index = static_cast<int>(slot - _queuePositions.begin());
    return slot->_position;
}

// Reserves a slot just the same, and drops the index.
Ref<SceneObject> StoreManager::GetOpenQueuePosition(Customer& customer) {
    int index = 0;
    return GetOpenQueuePosition(customer, index);
}

void StoreManager::ClearCustomerOrder() { Vacate(_queuePositions.front()); }

void StoreManager::DeliveredCustomerOrder() {
    // The front slot is free before listeners hear of the delivery.
    ClearCustomerOrder();
    OnOrderDelivered.Raise(*this);
}

void StoreManager::NotifyCustomerToMoveUp() {
    // With the front still taken, no one moves, even if there is a gap further back.
    if (_queuePositions.front()._isOccupied) return;
    // Front to back, so each move frees the slot for the next: with 1 and 2 taken, the customer at
    // 1 takes 0, and the one at 2 then takes 1.
    for (QueuePosition& slot : std::span(_queuePositions).subspan(1)) {
        if (!slot._isOccupied) continue;
        // The customer takes the first free slot, which lies ahead as long as its old one is still held.
        if (slot._customer) slot._customer->EnterStateMoveToQueue();
        // A slot marked as taken without a customer is simply freed.
        Vacate(slot);
    }
}

}  // namespace quendrel
