/*
 * Guards the inherited pickup with two conditions: the floor task can be found and nothing is
 * equipped.
 */
#include "shop/world/InteractablePickup_Mop.h"

#include "engine/data/Schema.h"
#include "player/items/EquipableSwitcher.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

void InteractablePickup_Mop::Describe(Schema<InteractablePickup_Mop>& schema) {
    schema.Inherit<InteractablePickup>();
    schema.Field("_cleaningFloorTask", &InteractablePickup_Mop::_cleaningFloorTask).Required();
}

void InteractablePickup_Mop::Interact() {
    // Asks again at the moment of use, so a call that did not go through the prompt is held to the
    // same conditions.
    if (GetAnyInteractableAction()) InteractablePickup::Interact();
}

bool InteractablePickup_Mop::GetAnyInteractableAction() {
    return TaskManager::Instance->FindTask(_cleaningFloorTask) && !EquipableSwitcher::Instance->GetIsEquipped();
}

}  // namespace quendrel
