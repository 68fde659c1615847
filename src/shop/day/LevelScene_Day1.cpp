/*
 * Carries the first night from stage to stage by listening to tasks, the store, the held item and
 * leaving customers. OnStart subscribes the handlers and runs the stage held in _stage. From then
 * on, a handler that finds its stage and condition met calls RunStage, which stores the new stage
 * and takes its first step. Stage1 has no handler here because its own routines end it, and
 * Stage14_EndShift has none because no stage follows.
 */
#include "shop/day/LevelScene_Day1.h"

#include "engine/audio/AudioClip.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Customer.h"
#include "shop/npc/CustomerManager.h"
#include "shop/world/EntranceSign.h"

namespace quendrel {

void LevelScene_Day1::Describe(Schema<LevelScene_Day1>& schema) {
    using Self = LevelScene_Day1;
    schema.Field("_cautionWarningText", &Self::_cautionWarningText).Required();
    schema.Field("_day1Text", &Self::_day1Text).Required();
    schema.Field("_ambience1", &Self::_ambience1).Required();
    schema.Field("_stinger1", &Self::_stinger1).Required();
    schema.Field("_introVCamera", &Self::_introVCamera).Required();
    schema.Field("_levelCanvasGroup", &Self::_levelCanvasGroup).Required();
    schema.Field("_introInteractableDialogue", &Self::_introInteractableDialogue).Required();
    schema.Field("_introDialogue", &Self::_introDialogue).Required();
    schema.Field("MyUi", &Self::MyUi).Required();
    schema.Field("_changeSignageTask", &Self::_changeSignageTask).Required();
    schema.Field("_goToCounterTask", &Self::_goToCounterTask).Required();
    schema.Field("_talkToCustomerTask", &Self::_talkToCustomerTask).Required();
    schema.Field("_makeBobaMilkTeaTask", &Self::_makeBobaMilkTeaTask).Required();
    schema.Field("_deliverOrderTask", &Self::_deliverOrderTask).Required();
    schema.Field("_interactWithMoneyTask", &Self::_interactWithMoneyTask).Required();
    schema.Field("_continueWorkTask", &Self::_continueWorkTask).Required();
    schema.Field("_flipSignToCloseTask", &Self::_flipSignToCloseTask).Required();
    schema.Field("_keepChairTask", &Self::_keepChairTask).Required();
    schema.Field("_cleanTheFloorTask", &Self::_cleanTheFloorTask).Required();
    schema.Field("_endShiftTask", &Self::_endShiftTask).Required();
    schema.Field("_bobaMilkTea", &Self::_bobaMilkTea).Required();
    schema.Field("_customer1", &Self::_customer1).Required();
    schema.Field("_customerGeorge", &Self::_customerGeorge).Required();
    schema.Field("_customer3AsianKid", &Self::_customer3AsianKid).Required();
    schema.Field("_customer4KPopGuy", &Self::_customer4KPopGuy).Required();
    schema.Field("_prewarmPathfindingCustomer", &Self::_prewarmPathfindingCustomer).Required();
    schema.Field("_prewarmCustomerPosition", &Self::_prewarmCustomerPosition).Required();
    schema.Field("_menuInteractableDialogue", &Self::_menuInteractableDialogue).Required();
    schema.Field("_closingDialogue", &Self::_closingDialogue).Required();
    schema.Field("_entranceSign", &Self::_entranceSign).Required();
    schema.Field("_creepyLadyJumpscareTrigger", &Self::_creepyLadyJumpscareTrigger).Required();
    schema.Field("_dirtSpotParent", &Self::_dirtSpotParent).Required();
    schema.Field("_exitHouseCollider", &Self::_exitHouseCollider).Required();
    // The one field here without Required: it starts as Stage1, and OnStart runs whatever stage it
    // holds.
    schema.Field("_stage", &Self::_stage);
    // The field is typed as an InteractReceiver, but Customer_OnAnyCustomerLeaving also takes an
    // EntranceSign from the same object and uses it untested.
    schema.Check("_entranceSign", "an object with an EntranceSign",
                 [](const Self& day) { return day._entranceSign->Get<EntranceSign>(); });
}

// The subscriptions come before RunStage, so an event raised by the first stage's own step already
// finds its handler.
void LevelScene_Day1::OnStart() {
    using Self = LevelScene_Day1;
    StoreManager& store = *StoreManager::Instance;
    TaskManager::Instance->OnTaskCompleted.Subscribe(this, &Self::TaskManager_OnTaskCompleted);
    store.OnOrderReceived.Subscribe(this, &Self::StoreManager_OnOrderReceived);
    store.OnOrderDelivered.Subscribe(this, &Self::StoreManager_OnOrderDelivered);
    EquipableSwitcher::Instance->OnEquipItem.Subscribe(this, &Self::EquipableSwitcher_OnEquipItem);
    Customer::OnAnyCustomerLeaving.Subscribe(this, &Self::Customer_OnAnyCustomerLeaving);
    store.OnMoneyAdded.Subscribe(this, &Self::StoreManager_OnMoneyAdded);
    store.OnStoreStateChanged.Subscribe(this, &Self::StoreManager_OnStoreStateChanged);

    WarmUpPathfinding();
    RunStage(_stage);
    MyUi->SetActive(false);
}

// Sends one throwaway customer in during the opening. It is told to leave after a second, and the
// store's order is cleared so that none of its making stays behind. A night begun at Stage1 is
// still there at that moment, and no handler has a branch for Stage1, so the visit cannot move the
// night on.
void LevelScene_Day1::WarmUpPathfinding() {
    const Ref<Customer> walker =
        CustomerManager::Instance->SpawnCustomer(_prewarmPathfindingCustomer, _prewarmCustomerPosition);
    AfterUnscaled(1.0f, [walker] {
        walker->ExitStall();
        StoreManager::Instance->ClearCustomerOrder();
    });
}

void LevelScene_Day1::TaskManager_OnTaskCompleted(const TaskManager::OnTaskCompletedEventArgs& completed) {
    // Both halves must match. _changeSignageTask completed again in Stage3 fits no branch, and
    // neither does _talkToCustomerTask, which RunStage5 completes itself.
    const auto ends = [&](Stage stage, Asset<TaskSO> task) {
        return _stage == stage && completed.completedTask == task;
    };
    if (ends(Stage::Stage2, _changeSignageTask)) {
        RunStage(Stage::Stage3);
    } else if (ends(Stage::Stage3, _goToCounterTask)) {
        RunStage(Stage::Stage4);
    } else if (ends(Stage::Stage7, _interactWithMoneyTask)) {
        RunStage(Stage::Stage8);
    } else if (ends(Stage::Stage12_KeepChair, _keepChairTask)) {
        RunStage(Stage::Stage13_CleanTheFloor);
    } else if (ends(Stage::Stage13_CleanTheFloor, _cleanTheFloorTask)) {
        RunStage(Stage::Stage14_EndShift);
    }
}

void LevelScene_Day1::StoreManager_OnOrderReceived() {
    if (IsWaitingOn(Stage::Stage4, _talkToCustomerTask)) RunStage(Stage::Stage5);
}

void LevelScene_Day1::EquipableSwitcher_OnEquipItem() {
    const bool holdsTheDrink = EquipableSwitcher::Instance->GetEquippedWeapon() == _bobaMilkTea;
    if (holdsTheDrink && IsWaitingOn(Stage::Stage5, _makeBobaMilkTeaTask)) RunStage(Stage::Stage6);
}

void LevelScene_Day1::StoreManager_OnOrderDelivered() {
    if (_stage != Stage::Stage6) return;
    // Completing the task does not move the night, as TaskManager_OnTaskCompleted has no branch
    // for Stage6; the RunStage below does.
    TaskManager::Instance->CompleteTask(_deliverOrderTask);
    RunStage(Stage::Stage7);
}

void LevelScene_Day1::StoreManager_OnMoneyAdded() {
    // The reverse of a delivery: only the task is completed here, and TaskManager_OnTaskCompleted
    // answers with Stage8. A RunStage here as well would begin Stage8 twice.
    if (_stage == Stage::Stage7) TaskManager::Instance->CompleteTask(_interactWithMoneyTask);
}

void LevelScene_Day1::StoreManager_OnStoreStateChanged(StoreManager::StoreState state) {
    if (_stage == Stage::Stage11_FlipSignToClose && state == StoreManager::StoreState::Close) {
        RunStage(Stage::Stage12_KeepChair);
    }
}

// One departure takes one branch at most, and the else chain sees to it. As separate ifs, a
// departure in Stage8 would set Stage9, pass the next test at once, and run on through
// Stage10_KpopCustomer into Stage11_FlipSignToClose. A departure in Stage7 fits no branch, so a
// served customer may walk out before the money is taken.
void LevelScene_Day1::Customer_OnAnyCustomerLeaving() {
    // The customer left before the drink was in hand. Stage6, which would complete this task, is
    // skipped, so the task is completed here.
    if (IsWaitingOn(Stage::Stage5, _makeBobaMilkTeaTask)) {
        TaskManager::Instance->CompleteTask(_makeBobaMilkTeaTask);
        RunStage(Stage::Stage7);
    } else if (IsWaitingOn(Stage::Stage6, _deliverOrderTask)) {
        RunStage(Stage::Stage7);
    } else if (_stage == Stage::Stage8) {
        RunStage(Stage::Stage9);
    } else if (_stage == Stage::Stage9) {
        RunStage(Stage::Stage10_KpopCustomer);
    } else if (_stage == Stage::Stage10_KpopCustomer) {
        RunStage(Stage::Stage11_FlipSignToClose);
    } else if (_stage == Stage::Stage11_FlipSignToClose && _entranceSign->Get<EntranceSign>()->GetShopIsOpen()) {
        _entranceSign->SetInteractableTag(true);
        TaskManager::Instance->AddTask(_flipSignToCloseTask);
    }
}

// The task must also be the newest one. RunStage4 spawns the customer before it adds
// _talkToCustomerTask, and an order received in between would not count.
bool LevelScene_Day1::IsWaitingOn(Stage stage, Asset<TaskSO> latestTask) const {
    return _stage == stage && TaskManager::Instance->GetLatestTask() == latestTask;
}

}  // namespace quendrel
