/*
 * Follows each customer from the leaving event until its object is gone. The event adds an entry,
 * and `Check` updates the entries frame by frame and throws when a customer vanishes too early or
 * stays too long. The names of the customers in the shop are noted as well, for `MustAllBeGone`.
 */
#include "playtest/verdict/Departures.h"

#include <fmt/ranges.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "shop/npc/Customer.h"
#include "shop/store/StoreManager.h"

namespace quendrel {
namespace {

constexpr double kFewSeconds = 3.0;
constexpr float kNearTheExit = 1.0f;  // Metres, across the floor.

}  // namespace

void Departures::Check() {
    Watch();
    if (!_store) return;
    // Rebuilt only while there is a shop, so afterwards it holds the last names seen there.
    _present.clear();
    for (const auto& customer : _engine.Use<Scene>().Root().GetAllInChildren<Customer>()) {
        _present.push_back(customer->Object().Label());
    }
    const double now = _engine.Use<Clock>().UnscaledNow();
    const Vec3 exit = _store->GetExitPosition()->Position();
    for (auto& [customer, label, isNearTheExit, arrivedAt] : _leaving) {
        // A customer that is gone has no position, so its last known nearness decides.
        if (!customer) {
            if (!isNearTheExit) throw std::runtime_error(fmt::format("{} was gone before reaching the exit", label));
            continue;
        }
        const Vec3 offset = customer->Position() - exit;
        isNearTheExit = isNearTheExit || glm::length(Vec2(offset.x, offset.z)) <= kNearTheExit;
        // The wait starts once it is both near and arrived: from 100.0 s it may stay until 103.0
        // s, and 103.1 s throws.
        if (!arrivedAt && isNearTheExit && customer->HasArrived()) arrivedAt = now;
        if (arrivedAt && now - *arrivedAt > kFewSeconds) {
            throw std::runtime_error(
                fmt::format("{} is still there {:.0f} s after reaching the exit", label, now - *arrivedAt));
        }
    }
    std::erase_if(_leaving, [](const Leaving& leaving) { return !leaving.customer; });
}

void Departures::MustAllBeGone() const {
    if (_present.empty()) return;
    throw std::runtime_error(fmt::format("{} never left the shop", fmt::join(_present, ", ")));
}

void Departures::Watch() {
    if (!StoreManager::Instance || _store == StoreManager::Instance) return;
    _store = StoreManager::Instance;
    _leaving.clear();
    Customer::OnAnyCustomerLeaving.Subscribe(this, [this](Customer& customer) {
        _leaving.push_back({customer, customer.Object().Label(), false, std::nullopt});
    });
}

}  // namespace quendrel
