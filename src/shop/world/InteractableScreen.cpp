/*
 * Takes the player to a screen's camera and back in four steps: Interact takes control away,
 * StartViewing opens the panel, EndInteraction gives control back, and BecomeIdle makes the screen
 * usable again. An instant screen starts viewing at once and becomes idle after a short timer.
 * Otherwise two flags make OnFrame wait for the camera blend before the second and the fourth
 * step. Both waits share one record of whether a blend was running.
 */
#include "shop/world/InteractableScreen.h"

#include <utility>

#include "engine/camera/CameraDirector.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "player/input/InputManager.h"
#include "player/interaction/PlayerUI.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "player/state/CursorManager.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/PanelViewer.h"
#include "shop/world/TakeOver.h"

namespace quendrel {
namespace {

constexpr int kViewingPriority = 1000;
constexpr float kInstantRestSeconds = 0.5f;

}  // namespace

void InteractableScreen::Describe(Schema<InteractableScreen>& schema) {
    using Self = InteractableScreen;
    schema.Field("_screenCamera", &Self::_screenCamera).Required();
    schema.Field("_blenderSettings", &Self::_blenderSettings);
    schema.Field("_panelViewer", &Self::_panelViewer).Required();
    schema.Field("_isInstantToView", &Self::_isInstantToView);
    schema.Field("_shouldShowMouseCursor", &Self::_shouldShowMouseCursor);
    schema.Field("_stopViewingText", &Self::_stopViewingText);
    schema.Field("_localizedStopViewingText", &Self::_localizedStopViewingText);
    schema.Needs<InteractReceiver>();
}

void InteractableScreen::OnFrame() {
    EndingInteractionCheck();
    StartInteractionCheck();
}

void InteractableScreen::Interact() {
    Player& player = *Player::Instance;
    HoldPlayer(player);
    player.GetCameraDirectorBrain()->SetCustomBlends(_blenderSettings);
    _spawnedControlPromptSceneObject = player.GetPlayerUI()->SpawnControlPrompt(
        _localizedStopViewingText ? _localizedStopViewingText.Resolve() : _stopViewingText,
        ControlHintSingle::ControlButton::SecondaryInteract);
    // What is switched off from here on is restored in two parts: the weapon camera and the
    // panel's collider in EndInteraction, the item actions, task display and tag in BecomeIdle.
    player.GetWeaponCamera()->Object().SetActive(false);
    EquipableSwitcher::Instance->DisallowActions();
    TaskManager::Instance->HideUI();
    SetPanelSolid(false);
    _screenCamera->priority = kViewingPriority;
    Object().SetTag(kUntagged);

    if (_isInstantToView) {
        StartViewing();
    } else {
        _isStartingInteraction = true;
    }
}

void InteractableScreen::StartViewing() {
    _panelViewer->SetPanelActive(true);
    // Subscribed only once viewing starts, so the button does nothing here during the blend
    // towards the screen. EndInteraction removes it.
    InputManager::Instance->OnSecondaryInteractAction.Subscribe(
        this, &InteractableScreen::InputManager_OnSecondaryInteractAction);
    if (_shouldShowMouseCursor) CursorManager::Instance->ShowCursor();
}

// The press goes to the panel viewer and does not end the interaction by itself.
void InteractableScreen::InputManager_OnSecondaryInteractAction() { _panelViewer->Interact(); }

void InteractableScreen::EndInteraction() {
    Player& player = *Player::Instance;
    InputManager::Instance->OnSecondaryInteractAction.Unsubscribe(
        this, &InteractableScreen::InputManager_OnSecondaryInteractAction);
    ReleasePlayer(player);
    CursorManager::Instance->HideCursor();
    player.GetWeaponCamera()->Object().SetActive(true);
    if (_spawnedControlPromptSceneObject) _spawnedControlPromptSceneObject->Destroy();
    SetPanelSolid(true);
    _screenCamera->priority = 0;

    if (_isInstantToView) {
        // The player is already released by now; only the screen's own readiness waits the half
        // second.
        AfterUnscaled(kInstantRestSeconds, [this] { BecomeIdle(); });
    } else {
        _isEndingInteraction = true;
    }
}

void InteractableScreen::BecomeIdle() {
    // Cleared only now, because the blend back to the player should still use the screen's
    // settings.
    Player::Instance->GetCameraDirectorBrain()->SetCustomBlends(nullptr);
    Object().SetTag(kInteractableTag);
    EquipableSwitcher::Instance->AllowActions();
    TaskManager::Instance->ShowUI();
}

void InteractableScreen::StartInteractionCheck() {
    // The flag is tested first, so the blend is polled only while a wait is pending. Polling twice
    // in a frame would use up the one true answer.
    if (!_isStartingInteraction || !HasBlendFinished()) return;
    _isStartingInteraction = false;
    StartViewing();
}

void InteractableScreen::EndingInteractionCheck() {
    if (!_isEndingInteraction || !HasBlendFinished()) return;
    _isEndingInteraction = false;
    BecomeIdle();
}

bool InteractableScreen::HasBlendFinished() {
    const bool isBlending = Player::Instance->GetCameraDirectorBrain()->IsBlending();
    // Stores this frame's state and compares it with the last one. Frames of no blend, blend,
    // blend, no blend answer false, false, false, true. A blend must be seen running on at least
    // one frame for its end to be noticed.
    const bool wasBlending = std::exchange(_waitingForBlendToFinish, isBlending);
    return wasBlending && !isBlending;
}

void InteractableScreen::SetPanelSolid(bool isSolid) const {
    // A panel without a collider is left as it is.
    if (const auto collider = _panelViewer->Get<Collider>()) collider->SetEnabled(isSolid);
}

}  // namespace quendrel
