#pragma once

#include <vector>

#include "engine/data/Asset.h"
#include "engine/scene/Template.h"

namespace quendrel {

class Customer;
class InteractableMoney;
class InventoryItem;
class Pickup;
class Sensor;

/// The centre of the shop's loop: its state, its queue, the order at the counter, the delivery and the payment.
class StoreManager final : public Component {
public:
    enum class StoreState { Standby, PreparingToOpen, Open, PreparingToClose, Close };

    struct QueuePosition {
        static void Describe(Schema<QueuePosition>& schema);

        Ref<SceneObject> _position;
        bool _isOccupied = false;
        Ref<Customer> _customer;
    };

    struct Denomination {
        static void Describe(Schema<Denomination>& schema);

        float _value = 0.0f;
        Template<InteractableMoney> _denominationTemplate;
    };

    struct OnOrderReceivedArgs {
        const std::vector<Asset<InventoryItem>>& OrderedItemList;  ///< The store's own list, not a copy.
    };

    static constexpr int kNoQueueIndex = 99999;

    static inline Ref<StoreManager> Instance;

    static void Describe(Schema<StoreManager>& schema);

    /// Announces the state even when it is the one that the store was in.
    void SetStoreState(StoreState state);
    StoreState GetStoreState() const { return _storeState; }

    void ClearOrders() { _orderedItemList.clear(); }
    void SendOrders(const std::vector<Asset<InventoryItem>>& items);

    /// Reserves the first free slot. A full queue gives no place, and `kNoQueueIndex`.
    Ref<SceneObject> GetOpenQueuePosition(Customer& customer, int& index);
    Ref<SceneObject> GetOpenQueuePosition(Customer& customer);
    Ref<SceneObject> GetFirstQueueTransform() const { return _queuePositions.front()._position; }
    Ref<Customer> GetFirstQueueCustomer() const { return _queuePositions.front()._customer; }

    /// Both free the slot at the counter.
    void ClearCustomerOrder();
    void DeliveredCustomerOrder();

    /// Closes the queue up, provided that the slot at the counter is free.
    void NotifyCustomerToMoveUp();

    Ref<SceneObject> GetStorePosition() const { return _storePosition; }
    Ref<SceneObject> GetStoreLookAtPosition() const { return _storeLookAtPosition; }
    Ref<SceneObject> GetExitPosition() const { return _exitDestination; }

    /// Hands over what stands on the counter, if that covers the whole order.
    void DeliverOrders();

    /// Pays out what has been delivered, as one column of notes and coins.
    void SpawnDenomination();
    void AddCashierMoney(float value);
    float GetTotalCashMoney() const { return _totalCashMoney; }

    Event<StoreManager&, StoreState> OnStoreStateChanged;
    Event<StoreManager&, const OnOrderReceivedArgs&> OnOrderReceived;
    Event<StoreManager&> OnOrderDelivered;  ///< More than once for each delivery.
    Event<StoreManager&> OnMoneyAdded;
    Event<StoreManager&> OnMoneySpawned;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ref<Pickup>> MatchOrder(std::vector<Ref<Pickup>> candidates) const;
    void HandOver(Pickup& pickup);

    Ref<SceneObject> _storePosition;
    Ref<SceneObject> _storeLookAtPosition;
    Ref<SceneObject> _moneySpawnPosition;
    Ref<Sensor> _triggerSensor;
    std::vector<Denomination> _denominations;
    std::vector<QueuePosition> _queuePositions;  ///< The first is at the counter.
    Ref<SceneObject> _exitDestination;

    std::vector<Asset<InventoryItem>> _orderedItemList;
    StoreState _storeState = StoreState::Standby;
    float _totalOrderMoney = 0.0f;  ///< Delivered, and not yet paid out.
    float _totalCashMoney = 0.0f;
};

}  // namespace quendrel
