/*
 * Opens the pause menu on the pause input and, while it is open, passes further presses on as
 * `OnTryUnpause`. Opening blocks the camera look and all but stops scaled time; closing undoes
 * both.
 */
#include "player/state/PauseManager.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "player/camera/CameraLook.h"
#include "player/input/InputManager.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void PauseManager::Describe(Schema<PauseManager>& schema) {
    using Self = PauseManager;
    schema.Field("_doNotAllowToEnterPause", &Self::_doNotAllowToEnterPause);
    schema.Field("_disallowPausing", &Self::_disallowPausing);
    schema.Operation("OpenMenu", &Self::OpenMenu);
    schema.Operation("CloseMenu", &Self::CloseMenu);
}

void PauseManager::OnCreate() {
    // The first instance stays the shared one.
    if (Instance) return Object().Destroy();
    Instance = this;
}

void PauseManager::OnFrame() {
    if (!InputManager::Instance->GetPauseInput()) return;
    if (GetWouldPause()) {
        OpenMenu();
    } else if (_isMenuOpened && IsPauseInputHeard()) {
        OnTryUnpause.Raise(*this);
    }
}

// Guards the pause input alone; a direct call to `OpenMenu` skips these tests.
bool PauseManager::GetWouldPause() const { return IsPauseInputHeard() && !_isMenuOpened && !_doNotAllowToEnterPause; }

bool PauseManager::IsPauseInputHeard() const {
    return !_disallowPausing && !Player::Instance->GetPlayerMovement()->IsTakenOver();
}

void PauseManager::OpenMenu() {
    _isMenuOpened = true;
    Player::Instance->GetCameraLook()->SetShouldDisableCameraLook(true);
    OnGamePaused.Raise(*this);
    Use<Clock>().SetTimeScale(kPausedTimeScale);
}

void PauseManager::CloseMenu() {
    OnGameUnpaused.Raise(*this);
    Player::Instance->GetCameraLook()->SetShouldDisableCameraLook(false);
    Use<Clock>().SetTimeScale(1.0f);
    // Until this runs the menu still counts as open, so a press within the half second raises
    // `OnTryUnpause` and cannot open the menu again.
    After(kGraceSeconds, [this] { _isMenuOpened = false; });
}

}  // namespace quendrel
