/*
 * Turns a taken note or coin into cash in two steps: listeners hear of it at once, but the store
 * is credited only when the flight ends.
 */
#include "shop/store/InteractableMoney.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "player/interaction/InteractReceiver.h"
#include "shop/store/Cashier.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

constexpr float kFlightSeconds = 0.5f;

}  // namespace

void InteractableMoney::Describe(Schema<InteractableMoney>& schema) {
    schema.Field("_moneyValue", &InteractableMoney::_moneyValue);
    schema.Needs<InteractReceiver, Collider>();
}

void InteractableMoney::Interact() {
    // Goes first, so that the money can't be taken, and so counted, a second time during its half
    // second of flight.
    Get<InteractReceiver>()->SetInteractableTag(false);
    Get<Collider>()->SetTrigger(true);
    OnAnyMoneyTaken.Raise(*this);
    TweenPosition(Object(), Cashier::Instance->GetReceiveMoneyTransform()->Position(), kFlightSeconds)
        .OnComplete([this] {
            StoreManager::Instance->AddCashierMoney(_moneyValue);
            Object().Destroy();
        });
}

}  // namespace quendrel
