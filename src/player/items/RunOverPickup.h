#pragma once

#include "engine/physics/IContactListener.h"
#include "player/items/ItemGiver.h"

namespace quendrel {

/// An item that the player takes by touching it: at once, and without a flight or an event.
class RunOverPickup final : public ItemGiver, public IContactListener {
public:
    static void Describe(Schema<RunOverPickup>& schema);

    void TryToPickupItem(const SceneObject& other);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(Collider& other) override;
};

}  // namespace quendrel
