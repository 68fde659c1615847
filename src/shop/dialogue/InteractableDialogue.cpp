/*
 * Carries a conversation from request to end around the dialogue system. Interact and
 * StartExternalDialogue both go through Request, whose routine waits for its turn, takes the
 * player over, sets the camera and starts the conversation. OnFrame then polls for the end, and
 * timers lead through OnConversationEnded to Finish, which gives control back. The shared _holder
 * lets one component at a time have the player. The routine and the timers are kept in handles, so
 * that CallOff can stop them when a new request or OnDisable cuts in.
 */
#include "shop/dialogue/InteractableDialogue.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/CursorManager.h"
#include "player/state/PauseManager.h"
#include "shop/dialogue/DialogueBars.h"
#include "shop/dialogue/FindPlayerAndSetLookAtTarget.h"
#include "shop/dialogue/ITalkingHead.h"
#include "shop/dialogue/NPCSubtitleSettings.h"

namespace quendrel {
namespace {

// Scaled seconds.
constexpr float kTurnDelay = 0.15f;
constexpr float kStartDelay = 0.25f;
constexpr float kEndDelay = 0.25f;

constexpr float kTagDelay = 0.5f;  // Unscaled seconds.
constexpr int kTalkingPriority = 1000;
constexpr int kRestingPriority = 1;

}  // namespace

void InteractableDialogue::Describe(Schema<InteractableDialogue>& schema) {
    using Self = InteractableDialogue;
    schema.Field("_dialogueName", &Self::_dialogueName);
    schema.Field("_dialogueColor", &Self::_dialogueColor);
    schema.Field("_transitionMethod", &Self::_transitionMethod);
    schema.Field("_lookAtTransform", &Self::_lookAtTransform);
    schema.Field("_lookAtSmoothSpeed", &Self::_lookAtSmoothSpeed);
    schema.Field("_delayAfterConversationEndedIfUseCameraDirector",
                 &Self::_delayAfterConversationEndedIfUseCameraDirector);
    schema.Field("_cameraDirectorVirtualCamera", &Self::_cameraDirectorVirtualCamera);
    schema.Field("_dialogueCustomEventA", &Self::_dialogueCustomEventA);
    schema.Field("_waitsWhilePlayerIsBusy", &Self::_waitsWhilePlayerIsBusy);
    schema.Operation("ChangeDialogueString", &Self::ChangeDialogueString);
    schema.Operation("PlayTalkAnimation", &Self::PlayTalkAnimation);
    schema.Operation("SetLookAtTransform", &Self::SetLookAtTransform);
    schema.Operation("SetInteractTagAndResumePlayerControl", &Self::SetInteractTagAndResumePlayerControl);
    // TakePlayerOver uses the camera without a null test, so data that picks CameraDirector must
    // name one.
    schema.Check("_transitionMethod", "a _cameraDirectorVirtualCamera for this method", [](const Self& self) {
        return self._transitionMethod != TransitionMethod::CameraDirector || self._cameraDirectorVirtualCamera;
    });
}

void InteractableDialogue::Interact() { Request(std::nullopt); }

void InteractableDialogue::StartExternalDialogue(const std::string& dialogueName,
                                                 bool dontResumeInteractTagOnDialogueEnd,
                                                 bool dontResumeControlWhenDialogueEnded) {
    // The two flags change places here: this function takes the tag first, the setter takes
    // control first. Both are bools, so a mix-up would compile.
    SetResumeControlAndInteractTag(dontResumeControlWhenDialogueEnded, dontResumeInteractTagOnDialogueEnd);
    Request(dialogueName);
}

void InteractableDialogue::StartDialogue() {
    // EndPresentation turned the head away at the last end, so a repeated talk has to turn it
    // back.
    if (const auto head = Get<FindPlayerAndSetLookAtTarget>()) head->EnableLookAtPlayer(true);
    StartDialogue(_dialogueName);
}

void InteractableDialogue::StartDialogue(const std::string& dialogueName) {
    CursorManager::Instance->ShowCursor();
    Use<Dialogue>().StartConversation(dialogueName, _player->Object(), Object());
    NPCSubtitleSettings::Instance->SetContinueButtonColor(_dialogueColor);
    // From here OnFrame watches for the end. A conversation that is not active by then counts as
    // ended, so a start that comes to nothing still runs the closing steps.
    isHavingConversation = true;
}

void InteractableDialogue::OnConversationEnded() {
    CursorManager::Instance->HideCursor();
    EndPresentation();
    if (_transitionMethod == TransitionMethod::CameraDirector) {
        // The director's camera has already dropped its priority, but _holder and the player's
        // control stay taken until the delay is over.
        _ending = AfterUnscaled(_delayAfterConversationEndedIfUseCameraDirector, [this] { Finish(); });
    } else {
        Finish();
    }
}

void InteractableDialogue::SetInteractTagAndResumePlayerControl() {
    // Withholding control withholds the tag as well, since its timer is never set.
    if (_dontResumeControlWhenDialogueEnded) return;
    ResumePlayerControl();
    _tagReturn = AfterUnscaled(kTagDelay, [this] {
        // The flag is read when the timer fires, not when it is set, and the exchange clears it so
        // that it counts for one end.
        if (!std::exchange(_dontResumeInteractTagOnDialogueEnd, false)) SetInteractTag(true);
    });
}

void InteractableDialogue::SetResumeControlAndInteractTag(bool control, bool interactTag) {
    _dontResumeControlWhenDialogueEnded = control;
    _dontResumeInteractTagOnDialogueEnd = interactTag;
}

void InteractableDialogue::PlayTalkAnimation() { Get<Animator>()->SetTrigger("Talk"); }

void InteractableDialogue::PlayDialogueEventADoNotResumeControl() {
    _dontResumeControlWhenDialogueEnded = true;
    PlayDialogueEventA();
}

void InteractableDialogue::SwapTalkingAnimation(const std::string& animName) {
    if (const auto head = Get<ITalkingHead>()) head->DisableTalkingHeadOnce();
    Log::Info("{}", animName);
}

void InteractableDialogue::OnStart() { _player = Player::Instance; }

void InteractableDialogue::OnFrame() {
    if (!isHavingConversation || Use<Dialogue>().IsConversationActive()) return;
    // Cleared before the timer is set, or each further frame would schedule another end.
    isHavingConversation = false;
    _ending = After(kEndDelay, [this] { OnConversationEnded(); });
    CursorManager::Instance->HideCursor();
}

// A character that goes, or is switched off, must not take the player's control with it.
void InteractableDialogue::OnDisable() {
    CallOff();
    // A request that was still waiting has taken nothing from the player, so there is nothing to
    // give back.
    if (_holder != this) return;
    _holder = nullptr;
    EndPresentation();
    if (_player) ResumePlayerControl();
}

void InteractableDialogue::Request(std::optional<std::string> title) {
    CallOff();
    SetInteractTag(false);
    _transition = StartRoutine(Transition(std::move(title)));
}

// The title comes by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
Routine InteractableDialogue::Transition(std::optional<std::string> title) {
    _player = Player::Instance;  // A request can come before this component's start step.
    while (MustWait()) co_await NextFrame();
    // There is no wait between the last MustWait and this call, so two waiting components cannot
    // both find the player free.
    TakePlayerOver();

    co_await Seconds(kTurnDelay);
    if (_transitionMethod == TransitionMethod::LookAt) {
        _player->GetCameraLook()->SetLookAtTarget(*_lookAtTransform, _lookAtSmoothSpeed);
    } else if (_transitionMethod == TransitionMethod::CameraDirector) {
        _player->GetCameraLook()->DisableCameraControl();
    }

    // With the turn delay, the conversation starts 0.15 + 0.25 = 0.4 scaled seconds after the
    // player is taken over.
    co_await Seconds(kStartDelay);
    if (title) {
        StartDialogue(*title);
    } else {
        StartDialogue();
    }
}

bool InteractableDialogue::MustWait() const {
    // A component that already has the player does not wait for itself, so a replacing request
    // goes straight on. Pause and busy count only while nobody holds the player.
    if (_holder) return _holder != this;
    const bool isBusy = _player->GetPlayerMovement()->GetMovementState() == PlayerMovement::MovementState::Busy;
    const bool isPaused = PauseManager::Instance && PauseManager::Instance->GetIsMenuOpened();
    return isPaused || (isBusy && _waitsWhilePlayerIsBusy);
}

void InteractableDialogue::TakePlayerOver() {
    _holder = this;
    // Lock freezes the view at once. CameraDirector only raises its camera here and takes the view
    // control after the turn delay.
    if (_transitionMethod == TransitionMethod::Lock) {
        _player->GetCameraLook()->DisableCameraControl();
    } else if (_transitionMethod == TransitionMethod::CameraDirector) {
        _cameraDirectorVirtualCamera->priority = kTalkingPriority;
    }
    // Transition dereferences this for LookAt, so the character itself stands in when none is set.
    if (!_lookAtTransform) _lookAtTransform = Object();

    if (const auto bars = FindInScene<DialogueBars>()) {
        bars->StartCinematicBars();
    } else {
        Log::Warning("There is no CinematicBars gameobject in the scene, please add one");
    }
    _player->GetPlayerMovement()->_conversingEnded = false;
    _player->GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Conversing);
}

void InteractableDialogue::Finish() {
    // Released before the event below, so that a listener can start another character's
    // conversation without that one having to wait.
    if (_holder == this) _holder = nullptr;
    // A player who taps through the lines cannot tell the last, and taps on at the same pace: those taps go with the
    // conversation that has just ended, until the player looks away.
    if (const auto& interactor = _player->GetPlayerInteractor()) interactor->PassOverUntilLookedAway(Object());
    SetInteractTagAndResumePlayerControl();
    OnDialogueEnded.Raise(*this);
}

void InteractableDialogue::CallOff() {
    _transition.Stop();
    _ending.Kill();
    _tagReturn.Kill();
    // Cleared before the conversation is stopped, so OnFrame does not take the stop for a natural
    // end, and a replaced conversation raises no end event.
    isHavingConversation = false;
    // Another character's conversation may be the one running; that one is left alone.
    if (Use<Dialogue>().CurrentConversant() == &Object()) Use<Dialogue>().StopConversation();
}

void InteractableDialogue::EndPresentation() {
    if (const auto bars = FindInScene<DialogueBars>()) bars->StopCinematicBars();
    if (const auto head = Get<FindPlayerAndSetLookAtTarget>()) head->EnableLookAtPlayer(false);
    if (_transitionMethod == TransitionMethod::CameraDirector && _cameraDirectorVirtualCamera) {
        _cameraDirectorVirtualCamera->priority = kRestingPriority;
    }
}

void InteractableDialogue::ResumePlayerControl() {
    // The movement state is not set here; only the flag that TakePlayerOver lowered goes up again.
    _player->GetPlayerMovement()->_conversingEnded = true;
    _player->GetCameraLook()->EnableCameraControl();
}

void InteractableDialogue::SetInteractTag(bool value) {
    if (const auto receiver = Get<InteractReceiver>()) receiver->SetInteractableTag(value);
}

}  // namespace quendrel
