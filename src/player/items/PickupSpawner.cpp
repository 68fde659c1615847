/*
 * Spawns a pickup while its own object is being created and then switches that object off. The
 * reference it keeps lets `ActivatePickupObject` wake a pickup that was spawned asleep.
 */
#include "player/items/PickupSpawner.h"

#include "engine/data/Schema.h"
#include "engine/physics/Body.h"
#include "player/items/Inventory.h"

namespace quendrel {

void PickupSpawner::Describe(Schema<PickupSpawner>& schema) {
    using Self = PickupSpawner;
    schema.Field("_item", &Self::_item).Required();
    schema.Field("_number", &Self::_number).Within(1, Inventory::kMostAtOnce);
    schema.Field("_startDeactivated", &Self::_startDeactivated);
    schema.Field("_startKinematic", &Self::_startKinematic);
    schema.Operation("SpawnPickup", &Self::SpawnPickup);
    schema.Operation("ActivatePickupObject", &Self::ActivatePickupObject);
    schema.Operation("DestroyPickup", &Self::DestroyPickup);
}

void PickupSpawner::OnCreate() {
    SpawnPickup();
    Object().SetActive(false);
}

void PickupSpawner::SpawnPickup() {
    // Another call spawns another pickup and moves the reference to it; the earlier one stays in
    // the world.
    spawnedPickup = _item->SpawnPickup(Position(), _number);
    // The item's `SpawnPickup` returns an active object, so a sleeping start means switching it
    // off again here.
    if (_startDeactivated) spawnedPickup->Object().SetActive(false);
    if (const auto body = spawnedPickup->Get<Body>(); body && _startKinematic) body->SetKinematic(true);
}

void PickupSpawner::ActivatePickupObject() {
    if (spawnedPickup) spawnedPickup->Object().SetActive(true);
}

Ref<Pickup> PickupSpawner::GetPickup() const {
    // Null while the spawner is inactive, so `isCollected` is true from the end of `OnCreate`
    // until something activates the spawner.
    return Object().IsActive() ? Object().GetInChildren<Pickup>() : nullptr;
}

void PickupSpawner::DestroyPickup() {
    if (const auto pickup = GetPickup()) pickup->DestroyPickup();
}

}  // namespace quendrel
