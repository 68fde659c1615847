/*
 * Counts down the lid's settling time, and on use offers the held item to the tea that the player
 * has selected.
 */
#include "shop/drinks/Cover.h"

#include "engine/data/Schema.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "shop/drinks/MilkTea.h"

namespace quendrel {

void Cover::Describe(Schema<Cover>& schema) { schema.Field("_initializedTimer", &Cover::_initializedTimer); }

void Cover::OnFrame() {
    if (_coverState == CoverState::ReadyToCover) {
        _readyToCoverInit = true;
        return;
    }
    _initializedTimer -= DeltaTime();
    if (_initializedTimer <= 0.0f) _coverState = CoverState::ReadyToCover;
}

void Cover::InteractFire() {
    const Ref<SceneObject> selected = Player::Instance->GetPlayerInteractor()->GetSelectedInteractable();
    const Ref<MilkTea> tea = selected ? selected->Get<MilkTea>() : nullptr;
    EquipableSwitcher& hand = *EquipableSwitcher::Instance;
    // The hand is emptied only after Combine reports success, so the lid stays when nothing is
    // selected, when it is no tea, or when no recipe takes it.
    if (tea && tea->Combine(hand.GetEquippedWeapon())) hand.UnequipItem();
}

}  // namespace quendrel
