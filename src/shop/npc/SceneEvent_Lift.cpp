/*
 * Runs the opening scene as a chain of unscaled timers and two callbacks, one from the fader and
 * one from the conversation. The start step blacks the screen and sets the timers that hold the
 * player and lift the black; once that is clear, the conversation starts. Its end sets two more
 * timers, which open the lift and send Risa off. The player stays held from HoldPlayer until
 * OpenLift, and Risa is marked as talking from the start step until SendRisaAhead.
 */
#include "shop/npc/SceneEvent_Lift.h"

#include "engine/animation/HeadTracker.h"
#include "engine/data/Schema.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/CursorManager.h"
#include "shell/scenes/FaderUI.h"
#include "shop/dialogue/InteractableDialogue.h"
#include "shop/npc/Risa.h"
#include "shop/world/AutomaticSlidingDoor.h"

namespace quendrel {
namespace {

// Unscaled seconds: from the start,
constexpr float kHoldAt = 0.5f;
constexpr float kFadeAt = 2.0f;
constexpr float kFadeSeconds = 3.0f;
// Counted from the end of the fade: the black lifts from 2.0 to 5.0 seconds, so the conversation
// starts about 6.0 seconds in.
constexpr float kSilenceAfterFade = 1.0f;

// and from the end of the conversation.
constexpr float kTurnAt = 1.0f;
constexpr float kOpenAfterTurn = 1.5f;
constexpr float kRisaWalksAt = 4.5f;

constexpr float kLookAtRisaSpeed = 0.05f;

}  // namespace

void SceneEvent_Lift::Describe(Schema<SceneEvent_Lift>& schema) {
    using Self = SceneEvent_Lift;
    schema.Field("_risa", &Self::_risa).Required();
    schema.Field("_targetToLookAtOnStart", &Self::_targetToLookAtOnStart).Required();
    schema.Field("_risaInteractableDialogue", &Self::_risaInteractableDialogue).Required();
    schema.Field("_risaHead", &Self::_risaHead).Required();
    schema.Field("_risaDialogue", &Self::_risaDialogue).Required();
    schema.Field("_targetToLookAtOnEnd", &Self::_targetToLookAtOnEnd).Required();
    schema.Field("_automaticSlidingDoor", &Self::_automaticSlidingDoor).Required();
    schema.Field("_risaMovePoint1", &Self::_risaMovePoint1).Required();
    schema.Field("_risaLookPoint1", &Self::_risaLookPoint1).Required();
    schema.Field("_risaDialogue2", &Self::_risaDialogue2).Required();
    schema.Operation("PlayerLookAtRisa", &Self::PlayerLookAtRisa);
    // The end of the conversation dereferences this HeadTracker without a test, so the scene data
    // has to supply one.
    schema.Check("_risaInteractableDialogue", "an object with a HeadTracker",
                 [](const Self& self) { return self._risaInteractableDialogue->Get<HeadTracker>(); });
}

void SceneEvent_Lift::PlayerLookAtRisa() {
    Player::Instance->GetCameraLook()->SetLookAtTarget(*_risaHead, kLookAtRisaSpeed);
}

void SceneEvent_Lift::OnStart() {
    FaderUI::Instance->ShowUI(0.0f);
    _risa->_isTalkingFromEvent = true;
    AfterUnscaled(kHoldAt, [this] { HoldPlayer(); });
    AfterUnscaled(kFadeAt, [this] {
        // The fader calls this seconds later, so it holds a Ref and tests it before it touches the
        // event.
        const auto onClear = [self = Ref(this)] {
            if (self) self->AfterUnscaled(kSilenceAfterFade, [self] { self->StartConversation(); });
        };
        FaderUI::Instance->HideUI(onClear, kFadeSeconds);
    });
}

void SceneEvent_Lift::HoldPlayer() {
    Player& player = *Player::Instance;
    player.GetPlayerUI()->HideCrosshair();
    // Busy lasts through the whole conversation; OpenLift sets the movement back to Normal.
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Busy);
    player.GetCameraLook()->SetLookAtTarget(*_targetToLookAtOnStart);
}

void SceneEvent_Lift::StartConversation() {
    _risaInteractableDialogue->StartExternalDialogue(_risaDialogue, true, true);
    _risaInteractableDialogue->OnDialogueEnded.Subscribe(this,
                                                         &SceneEvent_Lift::RisaInteractableDialogue_OnDialogueEnded);
}

void SceneEvent_Lift::RisaInteractableDialogue_OnDialogueEnded() {
    // Her head stops tracking before the camera turns away and she walks off.
    _risaInteractableDialogue->Get<HeadTracker>()->target = nullptr;
    AfterUnscaled(kTurnAt, [this] {
        Player::Instance->GetCameraLook()->SetLookAtTarget(*_targetToLookAtOnEnd);
        AfterUnscaled(kOpenAfterTurn, [this] { OpenLift(); });
    });
    AfterUnscaled(kRisaWalksAt, [this] { SendRisaAhead(); });
}

// Gives back what HoldPlayer took, movement and camera control, in the same step that opens the
// door.
void SceneEvent_Lift::OpenLift() {
    _automaticSlidingDoor->OpenDoor();
    Player::Instance->GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Normal);
    Player::Instance->GetCameraLook()->EnableCameraControl();
    CursorManager::Instance->HideCursor();
}

void SceneEvent_Lift::SendRisaAhead() {
    _risa->WalkTo(_risaMovePoint1, _risaLookPoint1);
    _risaInteractableDialogue->ChangeDialogueString(_risaDialogue2);
    _risa->Object().SetTag(kInteractableTag);
    _risaInteractableDialogue->ChangeTransitionMethod(InteractableDialogue::TransitionMethod::LookAt);
    // From here on the player can talk to her again. Were the handler still subscribed, the end of
    // each such talk would replay the turn, the door and the walk.
    _risaInteractableDialogue->OnDialogueEnded.Unsubscribe(this,
                                                           &SceneEvent_Lift::RisaInteractableDialogue_OnDialogueEnded);
    _risaInteractableDialogue->SetResumeControlAndInteractTag(false, false);
    _risa->_isTalkingFromEvent = false;
}

}  // namespace quendrel
