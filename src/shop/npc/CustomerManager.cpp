/*
 * Keeps a list of the customers it has made and serves spawn requests from it where it can.
 * OnStart makes one inactive copy of each fixed template and marks it with its source;
 * SpawnCustomer looks for that mark and instantiates the template only when no listed copy carries
 * it.
 */
#include "shop/npc/CustomerManager.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace quendrel {

void CustomerManager::Describe(Schema<CustomerManager>& schema) {
    schema.Field("_spawnPoint", &CustomerManager::_spawnPoint).Required();
    schema.Field("_fixedCustomerList", &CustomerManager::_fixedCustomerList);
}

Customer& CustomerManager::SpawnCustomer(const Template<Customer>& customerToSpawn) {
    const Ref<Customer> ready = FindReadyCopy(customerToSpawn);
    if (!ready) return MakeCopy(customerToSpawn, *_spawnPoint);
    ready->Object().SetActive(true);
    return *ready;
}

Customer& CustomerManager::SpawnCustomer(const Template<Customer>& customerToSpawn, Ref<SceneObject> spawnPoint) {
    const Ref<Customer> ready = FindReadyCopy(customerToSpawn);
    if (!ready) return MakeCopy(customerToSpawn, *spawnPoint);
    // Moved before the other overload finds the same copy and activates it, so it does not appear
    // at its old place first.
    ready->Object().SetPosition(spawnPoint->Position());
    return SpawnCustomer(customerToSpawn);
}

// Compares addresses, so a customer that is not listed changes nothing.
void CustomerManager::RemoveCustomerFromSpawnList(const Customer& customerToRemove) {
    std::erase_if(_spawnedCustomerList, [&](const Ref<Customer>& listed) { return listed == &customerToRemove; });
}

void CustomerManager::OnStart() {
    for (const Template<Customer>& source : _fixedCustomerList) {
        Customer& copy = MakeCopy(source, *_spawnPoint);
        // This mark is what FindReadyCopy matches. Copies made on demand do not get it, and so are
        // not found there.
        copy.SourceTemplate = source;
        copy.Object().SetActive(false);
    }
}

Ref<Customer> CustomerManager::FindReadyCopy(const Template<Customer>& source) const {
    const auto found = std::ranges::find_if(_spawnedCustomerList, [&source](const Ref<Customer>& listed) {
        // Empty references are skipped before the source is read.
        return listed && listed->SourceTemplate == source;
    });
    return found == _spawnedCustomerList.end() ? nullptr : *found;
}

// The result refers to the customer and not to the list's element, so it stays valid when the list
// grows.
Customer& CustomerManager::MakeCopy(const Template<Customer>& source, const SceneObject& point) {
    return *_spawnedCustomerList.emplace_back(
        source.Instantiate({.position = point.Position(), .rotation = kNoRotation}));
}

}  // namespace quendrel
