// The store's half that takes drinks off the counter and turns them into money.

#include "engine/physics/Collider.h"
#include "engine/physics/Sensor.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/InventoryItem.h"
#include "player/items/Pickup.h"
#include "shop/npc/Customer.h"
#include "shop/store/InteractableMoney.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

constexpr float kHandOverSeconds = 0.2f;
constexpr float kMoneySpacing = 0.1f;  // Metres from one piece of the column to the next.
constexpr float kNegligibleSum = 0.01f;
/// Of one denomination in one payment. Hundreds would stall the physics, so beyond this each is worth more.
constexpr long kMostPieces = 40;

}  // namespace

void StoreManager::DeliverOrders() {
    const std::vector<Ref<SceneObject>> detected = _triggerSensor->Detections();
    if (detected.empty()) return;

    std::vector<Ref<Pickup>> candidates;
    for (const Ref<SceneObject>& object : detected) {
        if (const auto pickup = object->Get<Pickup>()) candidates.push_back(pickup);
    }
    if (candidates.size() < _orderedItemList.size()) {
        Log::Info("No Matching order numbers was detected");
        return;
    }
    const std::vector<Ref<Pickup>> matched = MatchOrder(std::move(candidates));
    if (matched.size() < _orderedItemList.size()) {
        Log::Info("No enough Items from item marked for deletion");
        return;
    }
    ClearOrders();
    std::for_each(matched.rbegin(), matched.rend(), [this](const Ref<Pickup>& pickup) { HandOver(*pickup); });
}

// Both lists are worked from their ends: of several equal drinks, the one set down last is taken.
std::vector<Ref<Pickup>> StoreManager::MatchOrder(std::vector<Ref<Pickup>> candidates) const {
    std::ranges::reverse(candidates);
    const std::vector<Asset<InventoryItem>> wanted(_orderedItemList.rbegin(), _orderedItemList.rend());
    std::vector<Ref<Pickup>> matched;
    for (const Asset<InventoryItem>& item : wanted) {
        const auto match = std::ranges::find(candidates, item, &Pickup::GetItem);
        if (match == candidates.end()) continue;
        matched.push_back(*match);
        candidates.erase(match);
    }
    return matched;
}

void StoreManager::HandOver(Pickup& pickup) {
    pickup.Get<InteractReceiver>()->SetInteractableTag(false);
    _totalOrderMoney += pickup.GetItem()->GetSellValue();
    pickup.Get<Collider>()->SetTrigger(true);

    const Ref<SceneObject> drink = pickup.Object();
    TweenPosition(*drink, GetFirstQueueTransform()->Position() + kUp, kHandOverSeconds).OnComplete([this, drink] {
        drink->Destroy();
        OnOrderDelivered.Raise(*this);
        if (const Ref<Customer> customer = GetFirstQueueCustomer()) {
            customer->CompleteOrder();
            DeliveredCustomerOrder();
        }
    });
}

void StoreManager::SpawnDenomination() {
    std::ranges::stable_sort(_denominations, std::greater(), &Denomination::_value);
    Vec3 position = _moneySpawnPosition->Position();
    for (const Denomination& denomination : _denominations) {
        const float remainder = std::fmod(_totalOrderMoney, denomination._value);
        // Counted from the remainder, so that rounding can never pay a piece and carry it over as well.
        const long count = std::lround((_totalOrderMoney - remainder) / denomination._value);
        _totalOrderMoney = remainder;
        const long pieces = std::min(count, kMostPieces);
        for (long piece = 0; piece < pieces; ++piece) {
            denomination._denominationTemplate.Instantiate({.position = position, .rotation = kNoRotation})
                .AssignValue(denomination._value * (static_cast<float>(count) / static_cast<float>(pieces)));
            OnMoneySpawned.Raise(*this);
            position.y += kMoneySpacing;
        }
    }
    if (_totalOrderMoney > kNegligibleSum) Log::Error("Remaining value cannot be matched by available denominations!");
}

void StoreManager::AddCashierMoney(float value) {
    _totalCashMoney += value;
    OnMoneyAdded.Raise(*this);
}

}  // namespace quendrel
