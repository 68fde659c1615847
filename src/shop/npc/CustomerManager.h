#pragma once

#include <vector>

#include "shop/npc/Customer.h"

namespace quendrel {

/// Makes customers from templates, and keeps one copy of each fixed template ready so that none is made mid-shift.
class CustomerManager final : public Component {
public:
    static void Describe(Schema<CustomerManager>& schema);

    /// The template's ready copy while there is one, otherwise a new copy.
    Customer& SpawnCustomer(const Template<Customer>& customerToSpawn);
    Customer& SpawnCustomer(const Template<Customer>& customerToSpawn, Ref<SceneObject> spawnPoint);

    void RemoveCustomerFromSpawnList(const Customer& customerToRemove);

    static inline Ref<CustomerManager> Instance;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Ref<Customer> FindReadyCopy(const Template<Customer>& source) const;
    Customer& MakeCopy(const Template<Customer>& source, const SceneObject& point);

    Ref<SceneObject> _spawnPoint;
    std::vector<Template<Customer>> _fixedCustomerList;
    std::vector<Ref<Customer>> _spawnedCustomerList;
};

}  // namespace quendrel
