/*
 * Ends the shift when the player uses the way out with no mop in hand. Interact either shows a
 * hint or goes to EndShift, which completes the task, holds the player and fades to black. The
 * fader then calls OnFadeComplete, which sets four timers running side by side, the last of them
 * loading the main menu. Nothing on this path gives control back to the player.
 */
#include "shop/day/InteractableEndShift.h"

#include "engine/audio/AudioClip.h"
#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "shell/audio/SoundManager.h"
#include "shell/scenes/FaderUI.h"
#include "shell/scenes/Loader.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/Mop.h"
#include "shop/world/TakeOver.h"

namespace quendrel {
namespace {

constexpr float kHintSeconds = 3.0f;
constexpr float kFadeSeconds = 1.0f;

// Unscaled seconds from the moment the screen is black.
constexpr float kDoorSoundAt = 0.8f;
constexpr float kTextAt = 1.0f;
constexpr float kTextFadesAt = 4.0f;
constexpr float kMenuAt = 6.0f;

}  // namespace

void InteractableEndShift::Describe(Schema<InteractableEndShift>& schema) {
    using Self = InteractableEndShift;
    schema.Field("_endShiftTask", &Self::_endShiftTask).Required();
    schema.Field("_endShiftDoorSound", &Self::_endShiftDoorSound).Required();
    schema.Field("_levelCanvasGroup", &Self::_levelCanvasGroup).Required();
    schema.Field("_endShiftText", &Self::_endShiftText).Required();
    schema.Field("_stillHoldingMopText", &Self::_stillHoldingMopText).Required();
}

void InteractableEndShift::Interact() {
    if (Mop::InHand()) {
        Player::Instance->GetPlayerUI()->SetAndShowHintTextBriefly(_stillHoldingMopText.Resolve(), kHintSeconds);
    } else {
        EndShift();
    }
}

bool InteractableEndShift::GetAnyInteractableAction() { return TaskManager::Instance->FindTask(_endShiftTask); }

void InteractableEndShift::EndShift() {
    TaskManager::Instance->CompleteTask(_endShiftTask);
    HoldPlayer(*Player::Instance);
    // The callback goes to the fader, another object, so it carries a Ref to this component
    // instead of a bare this.
    FaderUI::Instance->ShowUI([self = Ref(this)] { self->OnFadeComplete(); }, kFadeSeconds);
}

// All four delays count from this call, not from one another. The text stands at full strength
// from 1.0 to 4.0, has faded by 5.0, and leaves a second of black before the load at 6.0.
void InteractableEndShift::OnFadeComplete() {
    AfterUnscaled(kDoorSoundAt, [this] { SoundManager::Instance->PlayOneShot(_endShiftDoorSound, 1.0f, 1.0f); });
    AfterUnscaled(kTextAt, [this] {
        _endShiftText->Object().SetActive(true);
        _levelCanvasGroup->Object().SetActive(true);
        _levelCanvasGroup->SetAlpha(1.0f);
    });
    AfterUnscaled(kTextFadesAt, [this] {
        _levelCanvasGroup->FadeTo(*this, 0.0f, kFadeSeconds).SetEase(Ease::InOutSine).OnComplete([this] {
            _endShiftText->Object().SetActive(false);
        });
    });
    AfterUnscaled(kMenuAt, [this] { Loader::Load(GetServices(), Loader::Scenes::MainMenu, true); });
}

}  // namespace quendrel
