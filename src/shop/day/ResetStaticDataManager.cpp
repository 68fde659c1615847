/*
 * Puts class-wide data, the time scale and the dialogue database back to their starting state in
 * one pass of OnCreate, so that a new run does not inherit them.
 */
#include "shop/day/ResetStaticDataManager.h"

#include "engine/core/Clock.h"
#include "engine/dialogue/Dialogue.h"
#include "player/items/InteractableItemPlacer.h"
#include "player/items/InteractablePickup.h"
#include "player/items/InteractablePickupBox.h"
#include "shell/widgets/ButtonVisual.h"
#include "shop/drinks/MilkTea.h"
#include "shop/npc/Customer.h"
#include "shop/store/InteractableMoney.h"
#include "shop/world/Stool.h"

namespace quendrel {

void ResetStaticDataManager::OnCreate() {
    ButtonVisual::ResetStaticData();
    InteractablePickup::ResetStaticData();
    InteractablePickupBox::ResetStaticData();
    InteractableItemPlacer::ResetStaticData();
    InteractableMoney::ResetStaticData();
    Customer::ResetStaticData();
    MilkTea::ResetStaticData();
    Stool::ResetStaticData();
    // The scale belongs to the shared Clock, and 1 is normal speed.
    Use<Clock>().SetTimeScale(1.0f);
    Use<Dialogue>().ResetDatabase();
}

}  // namespace quendrel
