#include "shop/ShopTypes.h"

#include "engine/data/Registry.h"
#include "shop/dialogue/DialogueBars.h"
#include "shop/dialogue/DialogueLua.h"
#include "shop/dialogue/DialogueSelector.h"
#include "shop/dialogue/FindPlayerAndSetLookAtTarget.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/dialogue/MyDialogueContinueButton.h"
#include "shop/dialogue/NPCSubtitleSettings.h"
#include "shop/dialogue/StartAndStopTalkingEvent.h"
#include "shop/npc/CreepyLadyBoolTracker.h"
#include "shop/npc/CreepyLadyJumpscareTrigger.h"
#include "shop/npc/Customer.h"
#include "shop/npc/CustomerManager.h"
#include "shop/npc/CustomerTriggerDoor.h"
#include "shop/npc/Risa.h"
#include "shop/npc/RisaChangeState.h"
#include "shop/npc/RisaTriggerToChangeState.h"
#include "shop/npc/SceneEvent_Lift.h"
#include "shop/npc/ShowRisaStateUI.h"
#include "shop/npc/ShowStateUI.h"
#include "shop/world/InteractableToggle.h"

namespace quendrel {

void RegisterShopTypes(Registry& registry) {
    // Dialogue
    registry.Add<DialogueBars>();
    registry.Add<DialogueLua>();
    registry.Add<DialogueSelector>();
    registry.Add<FindPlayerAndSetLookAtTarget>();
    registry.Add<InteractableDialogue>();
    registry.Add<MyDialogueContinueButton>();
    registry.Add<NPCSubtitleSettings>();
    registry.Add<StartAndStopTalkingEvent>();
    // People
    registry.Add<CreepyLadyBoolTracker>();
    registry.Add<CreepyLadyJumpscareTrigger>();
    registry.Add<Customer>();
    registry.Add<CustomerManager>();
    registry.Add<CustomerTriggerDoor>();
    registry.Add<Risa>();
    registry.Add<RisaChangeState>();
    registry.Add<RisaTriggerToChangeState>();
    registry.Add<SceneEvent_Lift>();
    registry.Add<ShowRisaStateUI>();
    registry.Add<ShowStateUI>();
    // World
    registry.Add<InteractableToggle>();
}

}  // namespace quendrel
