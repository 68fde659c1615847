/*
 * Sends the customer to the exit, tells listeners that it is leaving, and has it exit its stall
 * shortly after it arrives.
 */
#include "shop/npc/states/CustomerState_Leaving.h"

#include "engine/navigation/PathAgent.h"
#include "shop/npc/Customer.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

constexpr float kLingerSeconds = 1.0f;  // Unscaled.

}  // namespace

void CustomerState_Leaving::Enter() {
    CustomerState::Enter();
    _customer.SetAllowInteraction(false);
    _destination = StoreManager::Instance->GetExitPosition();
    _customer._followerEntity->SetTarget(_destination);
    _customer.InvokeOnAnyCustomerLeaving();
}

void CustomerState_Leaving::Update(float seconds) {
    CustomerState::Update(seconds);
    // Update keeps running while the customer lingers. Without the flag, each frame of that second
    // would set another ExitStall timer.
    if (_destinationReachedEventPlayed || !_customer.HasArrived()) return;
    _destinationReachedEventPlayed = true;
    _customer.AfterUnscaled(kLingerSeconds, [this] { _customer.ExitStall(); });
}

}  // namespace quendrel
