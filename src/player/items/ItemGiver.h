#pragma once

#include "engine/scene/Component.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/Pickup.h"

namespace quendrel {

/// What the three kinds of pickup share: the way from the `Pickup` on their object to the player's hand.
class ItemGiver : public Component {
protected:
    void OnStart() override;
    void OnDestroy() override { EndFlight(); }

    /// The item, if `other` is the player, has room for it and can hold it.
    /// An action item goes straight into the inventory instead.
    Asset<EquipableItem> OfferTo(const SceneObject& other);

    bool MustKeepHeldItem() const;

    /// Makes `thing` a ghost that nothing selects or touches, and blocks interaction until it has flown.
    void TakeOutOfPlay(SceneObject& thing);
    void FlyToHand(SceneObject& thing, Action onArrival);

    /// Equips the item, and stores it too if it is of that kind.
    void Give(Asset<EquipableItem> item);

    Ref<Player> _player;
    Ref<Pickup> _pickup;
    Ref<EquipableSwitcher> _equipableSwitcher;
    Ref<Inventory> _inventory;

private:
    virtual void StoreActionItem() { _pickup->PickupItem(); }

    void EndFlight();

    bool _isBlockingInteraction = false;
};

}  // namespace quendrel
