#pragma once

#include "engine/scene/Component.h"
#include "player/items/EquipableItem.h"

namespace quendrel {

class Player;

/// A simpler hand for an animated weapon: it takes a second to draw one, and tells it when the player sprints.
class WeaponHand final : public Component {
public:
    enum class WeaponHandState { WeaponIdle, SwitchingWeapon };

    static void Describe(Schema<WeaponHand>& schema);

    /// Only an empty hand that is not switching takes the item.
    void TryEquipToWeaponHand(Asset<EquipableItem> equipableItem);

    /// The object in the hand stays there.
    void UnequipWeapon();
    void Attack();

private:
    void OnStart() override;
    void OnFrame() override;

    void EquipItem(Asset<EquipableItem> item);
    void UpdateSwitching();

    Ref<SceneObject> weaponRoot;

    Ref<Player> _player;
    Asset<EquipableItem> equippedWeapon;
    Ref<SceneObject> _equippedWeaponTemplate;
    WeaponHandState weaponHandState = WeaponHandState::WeaponIdle;
    bool switchingWeaponInit = false;
    bool isCurrentlySwitchingWeapon = false;
};

}  // namespace quendrel
