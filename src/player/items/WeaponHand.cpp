/*
 * Puts a weapon into the hand and drives its animator. `TryEquipToWeaponHand` places the copy and
 * enters the switching state, which `OnFrame` advances until a timer has fired. Only in the idle
 * state does the animator hear whether the player sprints.
 */
#include "player/items/WeaponHand.h"

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {
namespace {

constexpr float kSwitchSeconds = 1.0f;

}  // namespace

void WeaponHand::Describe(Schema<WeaponHand>& schema) {
    using Self = WeaponHand;
    schema.Field("weaponRoot", &Self::weaponRoot).Required();
    schema.Operation("TryEquipToWeaponHand", &Self::TryEquipToWeaponHand);
    schema.Operation("UnequipWeapon", &Self::UnequipWeapon);
    schema.Operation("Attack", &Self::Attack);
    // `OnStart` takes the player from this same object.
    schema.Needs<Player>();
}

void WeaponHand::OnStart() { _player = Get<Player>(); }

void WeaponHand::OnFrame() {
    // The test is for the object in the hand, not for `equippedWeapon`, so the animator is still
    // updated after `UnequipWeapon`.
    if (!_equippedWeaponTemplate) return;
    if (weaponHandState == WeaponHandState::SwitchingWeapon) {
        UpdateSwitching();
    } else if (const auto animator = _equippedWeaponTemplate->Get<Animator>()) {
        const auto state = _player->GetPlayerMovement()->GetMovementState();
        animator->SetBool("IsSprinting", state == PlayerMovement::MovementState::Sprinting);
    }
}

void WeaponHand::UpdateSwitching() {
    // Two flags make three stages: the first frame starts the timer, later frames wait, and the
    // first frame that finds the timer done returns to idle. The state therefore lasts a little
    // longer than `kSwitchSeconds`.
    if (!switchingWeaponInit) {
        switchingWeaponInit = true;
        After(kSwitchSeconds, [this] { isCurrentlySwitchingWeapon = false; });
        isCurrentlySwitchingWeapon = true;
    } else if (!isCurrentlySwitchingWeapon) {
        switchingWeaponInit = false;
        weaponHandState = WeaponHandState::WeaponIdle;
    }
}

void WeaponHand::TryEquipToWeaponHand(Asset<EquipableItem> equipableItem) {
    // A request during the switch is dropped, not kept for later.
    if (weaponHandState == WeaponHandState::SwitchingWeapon) return;
    if (!equippedWeapon) {
        EquipItem(equipableItem);
        return;
    }
    Log::Info("Item Already Equipped");
    if (equipableItem != equippedWeapon) {
        Log::Info("Equipped Weapon is different, so change");
    } else {
        Log::Info("Equipped Weapon is the same, so do nothing");
    }
}

void WeaponHand::EquipItem(Asset<EquipableItem> item) {
    // `weaponRoot` is used without a check because `Describe` makes the field required.
    _equippedWeaponTemplate = item->InstantiateInHand(*weaponRoot);
    equippedWeapon = item;
    weaponHandState = WeaponHandState::SwitchingWeapon;
}

void WeaponHand::UnequipWeapon() {
    Log::Info("Unequiping Weapon");
    equippedWeapon = nullptr;
}

void WeaponHand::Attack() {
    // An object in the hand is enough, so an attack can be triggered during the switch too. A
    // weapon without an animator ignores it.
    if (!_equippedWeaponTemplate) return;
    if (const auto animator = _equippedWeaponTemplate->Get<Animator>()) animator->SetTrigger("Attack");
}

}  // namespace quendrel
