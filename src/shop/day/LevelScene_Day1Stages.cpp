// How each stage of the first night begins. What ends it is in LevelScene_Day1.cpp.

#include "engine/camera/VirtualCamera.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "player/interaction/InteractReceiver.h"
#include "player/movement/Player.h"
#include "player/state/CursorManager.h"
#include "shell/audio/SoundManager.h"
#include "shell/scenes/FaderUI.h"
#include "shop/day/LevelScene_Day1.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/CustomerManager.h"
#include "shop/world/TakeOver.h"

namespace quendrel {
namespace {

constexpr int kIntroCameraPriority = 100;

}  // namespace

// The stage is stored before its step runs, so events raised inside the step are judged by the new
// stage. RunStage5 completes _talkToCustomerTask, for example, when _stage is already Stage5.
void LevelScene_Day1::RunStage(Stage stage) {
    _stage = stage;
    switch (stage) {
        case Stage::Stage1: StartRoutine(RunStage1()); break;
        case Stage::Stage2: RunStage2(); break;
        case Stage::Stage3: RunStage3(); break;
        case Stage::Stage4: RunStage4(); break;
        case Stage::Stage5: RunStage5(); break;
        case Stage::Stage6: RunStage6(); break;
        case Stage::Stage7: RunStage7(); break;
        case Stage::Stage8: RunStage8_CustomerGeorge(); break;
        case Stage::Stage9: RunStage9_CustomerAsianKidGirl(); break;
        case Stage::Stage10_KpopCustomer: StartRoutine(RunStage10_CustomerKPopCustomer()); break;
        case Stage::Stage11_FlipSignToClose: RunStage11_FlipSignToClose(); break;
        case Stage::Stage12_KeepChair: RunStage12_KeepChair(); break;
        case Stage::Stage13_CleanTheFloor: RunStage13_CleanTheFloor(); break;
        case Stage::Stage14_EndShift: RunStage14_EndShift(); break;
        // Reached by a number outside the enum, which _stage already holds by now.
        default: Log::Warning("Unrecognized stage: {}", static_cast<int>(stage));
    }
}

// Counted from the black screen: the warning starts to appear at 2 seconds, is full at 4, begins
// to fade at 6 and is gone at 8. Its text is switched off at 9, when the picture starts a fade of
// three seconds, and the dialogue opens at 11, a second before that fade is done.
Routine LevelScene_Day1::RunStage1() {
    FaderUI::Instance->ShowUI(0.0f);
    _introVCamera->priority = kIntroCameraPriority;
    HoldPlayer(*Player::Instance);
    CursorManager::Instance->HideCursor();
    co_await Seconds(2.0f);

    _cautionWarningText->Object().SetActive(true);
    _levelCanvasGroup->FadeTo(*this, 1.0f, 2.0f);
    co_await Seconds(4.0f);

    _levelCanvasGroup->FadeTo(*this, 0.0f, 2.0f);
    co_await Seconds(3.0f);

    _cautionWarningText->Object().SetActive(false);
    FaderUI::Instance->HideUI(Ease::InSine, 3.0f);
    co_await Seconds(2.0f);

    _introInteractableDialogue->StartExternalDialogue(_introDialogue, true, true);
    _introInteractableDialogue->OnDialogueEnded.Subscribe(this,
                                                          &LevelScene_Day1::IntroInteractableDialogue_OnDialogueEnded);
}

void LevelScene_Day1::IntroInteractableDialogue_OnDialogueEnded() {
    // Dropped on the first call, so a later end of the same dialogue object cannot start the day's
    // title again.
    _introInteractableDialogue->OnDialogueEnded.Unsubscribe(
        this, &LevelScene_Day1::IntroInteractableDialogue_OnDialogueEnded);
    Use<Dialogue>().StopConversation();
    StartRoutine(AfterIntroDialogue());
}

// Counted from the end of the dialogue: stinger at 2 seconds, cut to black at 2.25, title fading
// from 5.25 to 6.75, picture returning from 7.25 to 10.25. The player is released at 9.75, half a
// second before the picture is whole, and Stage2 begins at 10.25.
Routine LevelScene_Day1::AfterIntroDialogue() {
    const SoundHandle ambience = SoundManager::Instance->PlayOneShot(_ambience1, 1.3f, 1.2f);
    co_await Seconds(2.0f);

    SoundManager::Instance->PlayOneShot(_stinger1, 1.8f, 0.8f);
    _day1Text->Object().SetActive(true);
    co_await Seconds(0.25f);

    // A fade of zero seconds hides the change of camera priority made just below. RunStage1 left
    // the group's alpha at 0, so it is set to 1 here for the title to show.
    FaderUI::Instance->ShowUI(0.0f);
    _levelCanvasGroup->SetAlpha(1.0f);
    SoundManager::Instance->ReleaseOneShot(ambience);
    _introVCamera->priority = 0;
    co_await Seconds(3.0f);

    // Takes 1.5 of the 2 seconds waited below, so MyUi is on before the black begins to lift.
    _levelCanvasGroup->FadeTo(*this, 0.0f, 1.5f).SetEase(Ease::InOutSine).OnComplete([this] {
        _levelCanvasGroup->Object().SetActive(false);
        MyUi->SetActive(true);
        Log::Info("隐藏天数");
    });
    co_await Seconds(2.0f);

    FaderUI::Instance->HideUI(Ease::InSine, 3.0f);
    co_await Seconds(2.5f);

    ReleasePlayer(*Player::Instance);
    co_await Seconds(0.5f);

    _day1Text->Object().SetActive(false);
    RunStage(Stage::Stage2);
}

void LevelScene_Day1::RunStage2() { TaskManager::Instance->AddTask(_changeSignageTask); }

void LevelScene_Day1::RunStage3() {
    TaskManager::Instance->AddTask(_goToCounterTask);
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::PreparingToOpen);
}

void LevelScene_Day1::RunStage4() {
    StartCustomerComing();
    TaskManager::Instance->AddTask(_talkToCustomerTask);
}

void LevelScene_Day1::StartCustomerComing() { CustomerManager::Instance->SpawnCustomer(_customer1); }

// An order, not the finished task, ends Stage4, so the task is still open and is closed here.
void LevelScene_Day1::RunStage5() {
    TaskManager::Instance->CompleteTask(_talkToCustomerTask);
    TaskManager::Instance->AddTask(_makeBobaMilkTeaTask);
}

void LevelScene_Day1::RunStage6() {
    TaskManager::Instance->CompleteTask(_makeBobaMilkTeaTask);
    TaskManager::Instance->AddTask(_deliverOrderTask);
}

// Reached from a delivery, and also from a customer who left in Stage5 or Stage6.
void LevelScene_Day1::RunStage7() { TaskManager::Instance->AddTask(_interactWithMoneyTask); }

void LevelScene_Day1::RunStage8_CustomerGeorge() {
    TaskManager::Instance->AddTask(_continueWorkTask);
    CustomerManager::Instance->SpawnCustomer(_customerGeorge);
    // This only closes the note; the stage ends when a customer leaves. If that happens after 6
    // seconds, the timer still fires at 10, in Stage9, and no handler answers to this task.
    AfterUnscaled(10.0f, [this] { TaskManager::Instance->CompleteTask(_continueWorkTask); });
}

void LevelScene_Day1::RunStage9_CustomerAsianKidGirl() { CustomerManager::Instance->SpawnCustomer(_customer3AsianKid); }

Routine LevelScene_Day1::RunStage10_CustomerKPopCustomer() {
    co_await Seconds(2.0f);
    _menuInteractableDialogue->StartExternalDialogue(_menuInteractableDialogue->GetDialogueName(), true, false);
    co_await Seconds(7.0f);
    CustomerManager::Instance->SpawnCustomer(_customer4KPopGuy);
}

void LevelScene_Day1::RunStage11_FlipSignToClose() {
    _dirtSpotParent->SetActive(true);
    AfterUnscaled(3.0f, [this] {
        _menuInteractableDialogue->StartExternalDialogue(_closingDialogue, true, false);
        // Passes StoreManager_OnStoreStateChanged without effect, as that handler waits for Close.
        StoreManager::Instance->SetStoreState(StoreManager::StoreState::PreparingToClose);
        TaskManager::Instance->AddTask(_flipSignToCloseTask);
        _creepyLadyJumpscareTrigger->Object().SetActive(true);
        _entranceSign->SetInteractableTag(false);  // The lady comes first.
    });
}

void LevelScene_Day1::RunStage12_KeepChair() { TaskManager::Instance->AddTask(_keepChairTask); }

void LevelScene_Day1::RunStage13_CleanTheFloor() { TaskManager::Instance->AddTask(_cleanTheFloorTask); }

// The last stage: no handler has a branch for it, so nothing in this class moves on from here.
void LevelScene_Day1::RunStage14_EndShift() {
    _exitHouseCollider->Object().SetActive(true);
    TaskManager::Instance->AddTask(_endShiftTask);
}

}  // namespace quendrel
