/*
 * Switches the hint on and off from the events of EquipableSwitcher instead of polling it; the
 * subscriptions made in OnStart are what bring the object back after it is switched off.
 */
#include "player/items/DropHint.h"

#include "player/items/EquipableSwitcher.h"

namespace quendrel {

void DropHint::OnStart() {
    EquipableSwitcher& switcher = *EquipableSwitcher::Instance;
    switcher.OnEquipItem.Subscribe(this, &DropHint::EquipableSwitcher_OnEquipItem);
    switcher.OnUnequipItem.Subscribe(this, &DropHint::EquipableSwitcher_OnUnequipItem);
    switcher.OnAllowAction.Subscribe(this, &DropHint::EquipableSwitcher_OnAllowAction);
    switcher.OnDisallowAction.Subscribe(this, &DropHint::EquipableSwitcher_OnDisallowAction);
    Object().SetActive(false);
}

void DropHint::EquipableSwitcher_OnEquipItem() {
    _isEquipped = true;
    ShowIfDroppable(true);
}

void DropHint::EquipableSwitcher_OnUnequipItem() {
    _isEquipped = false;
    Object().SetActive(false);
}

void DropHint::ShowIfDroppable(bool isShown) {
    // The empty hand is ruled out first, because GetEquippedWeapon is then null and must not be
    // dereferenced.
    if (_isEquipped && !EquipableSwitcher::Instance->GetEquippedWeapon()->GetIsNotDroppable()) {
        Object().SetActive(isShown);
    }
}

}  // namespace quendrel
