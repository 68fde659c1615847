/*
 * Notes, through the store's and the customers' events, whether the lady ordered and how she left,
 * and compares that with the given answer at the end. A new shop starts the notes afresh.
 */
#include "playtest/verdict/LadysAnswer.h"

#include "shop/npc/CreepyLadyBoolTracker.h"
#include "shop/npc/Customer.h"
#include "shop/store/StoreManager.h"

namespace quendrel {

void LadysAnswer::Watch() {
    if (!StoreManager::Instance || _store == StoreManager::Instance) return;
    _store = StoreManager::Instance;
    _hasOrdered = false;
    _hadOrderedAsSheLeft.reset();
    _store->OnOrderReceived.Subscribe(this, [this] {
        // The order is put down to whoever heads the queue at that moment.
        const Ref<Customer> first = StoreManager::Instance->GetFirstQueueCustomer();
        if (first && first->Get<CreepyLadyBoolTracker>()) _hasOrdered = true;
    });
    Customer::OnAnyCustomerLeaving.Subscribe(this, [this](const Customer& customer) {
        const auto lady = customer.Get<CreepyLadyBoolTracker>();
        if (!lady) return;
        _hadOrderedAsSheLeft = _hasOrdered;
        _wasTakenAsRefused = lady->GetPlayerRejectedOrder();
    });
}

void LadysAnswer::MustHaveBeenFollowed() const {
    const bool isRefused = _answer == LadyAnswer::Refuse;
    const auto fail = [&](std::string_view what) {
        throw std::runtime_error(fmt::format("The lady was {}, but {}", isRefused ? "refused" : "accepted", what));
    };
    // Comes first, since `fail` throws and the last test reads the optional that is empty until
    // she leaves.
    if (!_hadOrderedAsSheLeft) fail("she never left");
    if (_wasTakenAsRefused != isRefused) fail("she took the other answer");
    if (isRefused && _hasOrdered) fail("she ordered");
    if (!isRefused && !*_hadOrderedAsSheLeft) fail("she left without ordering");
}

}  // namespace quendrel
