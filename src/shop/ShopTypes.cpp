/*
 * Hands the shop's types to a registry, with one template call for each. The caller needs only the
 * function, while this source file takes on the dependency on all the headers. Types are grouped
 * by the folder of their header, and stand in alphabetical order within a group. A new type needs
 * both its include above and an `Add` line in its group: the include alone registers nothing here.
 */
#include "shop/ShopTypes.h"

#include "engine/data/Registry.h"
#include "shop/day/InteractableEndShift.h"
#include "shop/day/LevelScene_Day1.h"
#include "shop/day/ResetStaticDataManager.h"
#include "shop/dialogue/DialogueBars.h"
#include "shop/dialogue/DialogueLua.h"
#include "shop/dialogue/DialogueSelector.h"
#include "shop/dialogue/FindPlayerAndSetLookAtTarget.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/dialogue/MyDialogueContinueButton.h"
#include "shop/dialogue/NPCSubtitleSettings.h"
#include "shop/dialogue/StartAndStopTalkingEvent.h"
#include "shop/drinks/Cover.h"
#include "shop/drinks/DrinkContainer.h"
#include "shop/drinks/LiquidFillCup.h"
#include "shop/drinks/MilkTea.h"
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
#include "shop/store/Cashier.h"
#include "shop/store/CashierUI.h"
#include "shop/store/InteractableMoney.h"
#include "shop/store/OrderListSO.h"
#include "shop/store/StoreManager.h"
#include "shop/tasks/TaskManager.h"
#include "shop/tasks/TaskSO.h"
#include "shop/tasks/TaskUI.h"
#include "shop/tasks/TaskUISingle.h"
#include "shop/world/AutomaticSlidingDoor.h"
#include "shop/world/CounterDoor.h"
#include "shop/world/EnableDisable.h"
#include "shop/world/EnableIfIsKinematic.h"
#include "shop/world/EntranceDoor.h"
#include "shop/world/EntranceSign.h"
#include "shop/world/EventInvoker.h"
#include "shop/world/FlushHandle.h"
#include "shop/world/InteractableDirt.h"
#include "shop/world/InteractableDoor.h"
#include "shop/world/InteractableDoorBothSide.h"
#include "shop/world/InteractableDoorTop.h"
#include "shop/world/InteractableEvent.h"
#include "shop/world/InteractablePickup_Mop.h"
#include "shop/world/InteractableScreen.h"
#include "shop/world/InteractableToggle.h"
#include "shop/world/LightSwitchManager.h"
#include "shop/world/LightmapSwapperData.h"
#include "shop/world/LightmapSwapperLight.h"
#include "shop/world/LightmapSwapperManager.h"
#include "shop/world/LookAtCamera.h"
#include "shop/world/Mop.h"
#include "shop/world/PanelViewer.h"
#include "shop/world/SelectionBase.h"
#include "shop/world/Stool.h"
#include "shop/world/ToiletLid.h"
#include "shop/world/TorchFlicker.h"
#include "shop/world/TrashCan.h"

namespace quendrel {

// Fills the caller's registry in place and returns nothing. Every `Add` runs on each call, so a
// second call with the same registry repeats them all.
void RegisterShopTypes(Registry& registry) {
    // Day
    registry.Add<InteractableEndShift>();
    registry.Add<LevelScene_Day1>();
    registry.Add<ResetStaticDataManager>();

    // Dialogue
    registry.Add<DialogueBars>();
    registry.Add<DialogueLua>();
    // The type is given only as a template argument, so a misspelt name or a forgotten include
    // stops the build instead of failing at run time.
    registry.Add<DialogueSelector>();
    registry.Add<FindPlayerAndSetLookAtTarget>();
    registry.Add<InteractableDialogue>();
    registry.Add<MyDialogueContinueButton>();
    registry.Add<NPCSubtitleSettings>();
    registry.Add<StartAndStopTalkingEvent>();

    // Drinks
    registry.Add<Cover>();
    registry.Add<DrinkContainer>();
    registry.Add<LiquidFillCup>();
    registry.Add<MilkTea>();

    // People
    registry.Add<CreepyLadyBoolTracker>();
    registry.Add<CreepyLadyJumpscareTrigger>();
    registry.Add<Customer>();
    registry.Add<CustomerManager>();
    registry.Add<CustomerTriggerDoor>();
    registry.Add<Risa>();
    registry.Add<RisaChangeState>();
    registry.Add<RisaTriggerToChangeState>();
    // Listed with the people because its header lies in `shop/npc`: the folder decides the group,
    // not the type's name.
    registry.Add<SceneEvent_Lift>();
    registry.Add<ShowRisaStateUI>();
    registry.Add<ShowStateUI>();

    // Store
    registry.Add<Cashier>();
    // A type and its `UI` counterpart are separate template arguments, so each needs a line of its
    // own, as with `TaskUI` and `TaskUISingle` below.
    registry.Add<CashierUI>();
    registry.Add<InteractableMoney>();
    registry.Add<OrderListSO>();
    registry.Add<StoreManager>();

    // Tasks
    registry.Add<TaskManager>();
    registry.Add<TaskSO>();
    registry.Add<TaskUI>();
    registry.Add<TaskUISingle>();

    // World
    registry.Add<AutomaticSlidingDoor>();
    registry.Add<CounterDoor>();
    registry.Add<EnableDisable>();
    registry.Add<EnableIfIsKinematic>();
    registry.Add<EntranceDoor>();
    registry.Add<EntranceSign>();
    registry.Add<EventInvoker>();
    registry.Add<FlushHandle>();
    registry.Add<InteractableDirt>();
    registry.Add<InteractableDoor>();
    // The door types are named one by one, because a call covers just the type given to it, even
    // if the types are related.
    registry.Add<InteractableDoorBothSide>();
    registry.Add<InteractableDoorTop>();
    registry.Add<InteractableEvent>();
    registry.Add<InteractablePickup_Mop>();
    registry.Add<InteractableScreen>();
    registry.Add<InteractableToggle>();
    registry.Add<LightSwitchManager>();
    // Capitals sort before small letters in this list, which puts `LightSwitchManager` ahead of
    // the `LightmapSwapper` types.
    registry.Add<LightmapSwapperData>();
    registry.Add<LightmapSwapperLight>();
    registry.Add<LightmapSwapperManager>();
    registry.Add<LookAtCamera>();
    registry.Add<Mop>();
    registry.Add<PanelViewer>();
    registry.Add<SelectionBase>();
    registry.Add<Stool>();
    registry.Add<ToiletLid>();
    registry.Add<TorchFlicker>();
    registry.Add<TrashCan>();
}

}  // namespace quendrel
