#pragma once

#include "player/items/Pickup.h"

namespace quendrel {

/// Puts an item into the world where it stands as the scene loads, and then switches itself off.
class PickupSpawner final : public Component {
public:
    static void Describe(Schema<PickupSpawner>& schema);

    void SpawnPickup();
    void ActivatePickupObject();

    /// These three are about a pickup on or below the spawner's own object, which the spawned one is not.
    Ref<Pickup> GetPickup() const;
    bool isCollected() const { return !GetPickup(); }
    void DestroyPickup();

private:
    void OnCreate() override;

    Asset<InventoryItem> _item;
    int _number = 1;
    bool _startDeactivated = false;
    bool _startKinematic = false;

    Ref<Pickup> spawnedPickup;
};

}  // namespace quendrel
