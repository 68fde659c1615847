/*
 * Holds the plan of one night: the current stage, the tasks, customers and lines it needs, and the
 * steps that use them. RunStage enters a stage by setting _stage and starting the matching step.
 * The handlers are called by events from the store, the tasks, the customers and the item
 * switcher, and decide when to go on.
 */
#pragma once

#include <string>

#include "shop/store/StoreManager.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

class AudioClip;
class CanvasGroup;
class Collider;
class InteractableDialogue;
class InteractReceiver;
class UiText;
class VirtualCamera;

/// The first night, in fourteen stages. Each begins with a step of its own and waits for an event. Every handler
/// looks at the stage first, so an event that comes twice moves the night on once.
class LevelScene_Day1 final : public Component {
public:
    // The order is the order of the night, with one shortcut: a customer who leaves in Stage5
    // takes it straight to Stage7. Values count from 0, so Stage14_EndShift is 13.
    enum class Stage {
        Stage1,
        Stage2,
        Stage3,
        Stage4,
        Stage5,
        Stage6,
        Stage7,
        Stage8,
        Stage9,
        Stage10_KpopCustomer,
        Stage11_FlipSignToClose,
        Stage12_KeepChair,
        Stage13_CleanTheFloor,
        Stage14_EndShift,
    };

    static void Describe(Schema<LevelScene_Day1>& schema);

    void RunStage(Stage stage);
    Stage GetStage() const { return _stage; }

private:
    void OnStart() override;
    void WarmUpPathfinding();

    // A function that returns Routine waits with co_await and is handed to StartRoutine; the plain
    // ones return at once and leave later work to timers.
    Routine RunStage1();
    Routine AfterIntroDialogue();
    void RunStage2();
    void RunStage3();
    void RunStage4();
    void StartCustomerComing();
    void RunStage5();
    void RunStage6();
    void RunStage7();
    void RunStage8_CustomerGeorge();
    void RunStage9_CustomerAsianKidGirl();
    Routine RunStage10_CustomerKPopCustomer();
    void RunStage11_FlipSignToClose();
    void RunStage12_KeepChair();
    void RunStage13_CleanTheFloor();
    void RunStage14_EndShift();

    void IntroInteractableDialogue_OnDialogueEnded();
    void TaskManager_OnTaskCompleted(const TaskManager::OnTaskCompletedEventArgs& completed);
    void StoreManager_OnOrderReceived();
    void StoreManager_OnOrderDelivered();
    void StoreManager_OnMoneyAdded();
    void StoreManager_OnStoreStateChanged(StoreManager::StoreState state);
    void EquipableSwitcher_OnEquipItem();
    void Customer_OnAnyCustomerLeaving();

    bool IsWaitingOn(Stage stage, Asset<TaskSO> latestTask) const;

    Ref<UiText> _cautionWarningText;
    Ref<UiText> _day1Text;
    Asset<AudioClip> _ambience1;
    Asset<AudioClip> _stinger1;
    Ref<VirtualCamera> _introVCamera;
    Ref<CanvasGroup> _levelCanvasGroup;
    Ref<InteractableDialogue> _introInteractableDialogue;
    std::string _introDialogue;
    Ref<SceneObject> MyUi;  ///< The interface of play: off until the opening ends.

    Asset<TaskSO> _changeSignageTask;
    Asset<TaskSO> _goToCounterTask;
    Asset<TaskSO> _talkToCustomerTask;
    Asset<TaskSO> _makeBobaMilkTeaTask;
    Asset<TaskSO> _deliverOrderTask;
    Asset<TaskSO> _interactWithMoneyTask;
    Asset<TaskSO> _continueWorkTask;
    Asset<TaskSO> _flipSignToCloseTask;
    Asset<TaskSO> _keepChairTask;
    Asset<TaskSO> _cleanTheFloorTask;
    Asset<TaskSO> _endShiftTask;

    Asset<InventoryItem> _bobaMilkTea;
    Template<Customer> _customer1;
    Template<Customer> _customerGeorge;
    Template<Customer> _customer3AsianKid;
    Template<Customer> _customer4KPopGuy;
    Template<Customer> _prewarmPathfindingCustomer;
    Ref<SceneObject> _prewarmCustomerPosition;

    // Speaks twice: its own dialogue in Stage10_KpopCustomer, then _closingDialogue in
    // Stage11_FlipSignToClose.
    Ref<InteractableDialogue> _menuInteractableDialogue;
    std::string _closingDialogue;
    Ref<InteractReceiver> _entranceSign;
    Ref<Collider> _creepyLadyJumpscareTrigger;
    // Switched on as Stage11_FlipSignToClose begins, two stages before cleaning becomes the task.
    Ref<SceneObject> _dirtSpotParent;
    // Its object is switched on by Stage14_EndShift.
    Ref<Collider> _exitHouseCollider;

    // Written by RunStage before the step runs; the handlers compare against it.
    Stage _stage = Stage::Stage1;
};

}  // namespace quendrel
