/*
 * Trigger and collision contacts lead to the same attempt, which asks `OfferTo` for an item, gives
 * it and destroys the object.
 */
#include "player/items/RunOverPickup.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"

namespace quendrel {

void RunOverPickup::Describe(Schema<RunOverPickup>& schema) { schema.Needs<Pickup>(); }

void RunOverPickup::OnTriggerEnter(Collider& other) { TryToPickupItem(other.Object()); }

void RunOverPickup::OnCollisionEnter(Collider& other) { TryToPickupItem(other.Object()); }

void RunOverPickup::TryToPickupItem(const SceneObject& other) {
    const Asset<EquipableItem> item = OfferTo(other);
    // Null can also mean an action item, which `OfferTo` has already handled.
    if (!item) return;
    Log::Info("This Pickup Inventory Item is an Equipable Item");
    // `Give` may still read the number from the pickup, so the object is destroyed after it.
    Give(item);
    Object().Destroy();
}

}  // namespace quendrel
