/*
 * Registers the player's parts, publishes the one Player of the scene, and switches control on and
 * off as a whole. OnCreate claims Instance and fetches the input manager; OnStart then puts the
 * player into its first movement state. Disabling and enabling go through the movement, look,
 * interactor and HUD parts, so those have to be assigned before OnStart.
 */
#include "player/movement/Player.h"

#include "engine/animation/Animator.h"
#include "engine/camera/CameraDirector.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "player/camera/CameraFOV.h"
#include "player/camera/CameraLook.h"
#include "player/camera/CameraRootAnimations.h"
#include "player/input/InputManager.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/PlayerCeilingChecker.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerGroundChecker.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void Player::Describe(Schema<Player>& schema) {
    using Self = Player;
    // The methods below dereference the movement, look and interactor references without a check,
    // which is why they may not be left empty.
    schema.Field("_playerMovement", &Self::_playerMovement).Required();
    schema.Field("_playerGroundChecker", &Self::_playerGroundChecker).Required();
    schema.Field("_playerCeilingChecker", &Self::_playerCeilingChecker).Required();
    schema.Field("_playerInteractor", &Self::_playerInteractor).Required();
    schema.Field("_playerGameplayTags", &Self::_playerGameplayTags).Required();
    schema.Field("_playerFoot", &Self::_playerFoot).Required();
    schema.Field("_mainCameraAnimator", &Self::_mainCameraAnimator).Required();
    schema.Field("_playerCamera", &Self::_playerCamera).Required();
    schema.Field("_weaponCamera", &Self::_weaponCamera).Required();
    schema.Field("_cameraRootAnimations", &Self::_cameraRootAnimations).Required();
    schema.Field("_cameraFOV", &Self::_cameraFOV).Required();
    schema.Field("_cameraLook", &Self::_cameraLook).Required();
    schema.Field("_cameraDirectorBrain", &Self::_cameraDirectorBrain).Required();
    schema.Field("_setMovementStateBusyOnStart", &Self::_setMovementStateBusyOnStart);
    schema.Operation("DisableMovementCameraUiInteractable", &Self::DisableMovementCameraUiInteractable);
    schema.Operation("EnableMovementCameraUiInteractable", &Self::EnableMovementCameraUiInteractable);
}

void Player::OnCreate() {
    // A further Player destroys its own object and returns before it touches Instance, so the
    // first one stays published.
    if (Instance) return Object().Destroy();
    Instance = this;
    // Copied once, so InputManager::Instance has to be set by the time this runs.
    _inputManager = InputManager::Instance;
}

void Player::OnStart() {
    if (!GetPlayerUI()) Log::Warning(*this, "There is not PlayerUI in the scene, please add 1");
    // Busy at the start goes through the full switch, which also turns off look, interaction and
    // the crosshair. The other branch sets only the movement state and leaves the rest as the
    // parts have set themselves up.
    if (_setMovementStateBusyOnStart) {
        DisableMovementCameraUiInteractable();
    } else {
        _playerMovement->SetMovementState(PlayerMovement::MovementState::Normal);
    }
}

const Ref<PlayerUI>& Player::GetPlayerUI() {
    // A found HUD is kept, so the scene is searched only while the reference is empty.
    if (!_playerUI) _playerUI = FindInScene<PlayerUI>();
    return _playerUI;
}

void Player::DisableMovementCameraUiInteractable() {
    _playerMovement->SetMovementState(PlayerMovement::MovementState::Busy);
    _cameraLook->DisableCameraControl();
    _playerInteractor->DisableInteractable();
    GetPlayerUI()->HideCrosshair();
}

void Player::EnableMovementCameraUiInteractable() {
    _playerMovement->SetMovementState(PlayerMovement::MovementState::Normal);
    _cameraLook->EnableCameraControl();
    GetPlayerUI()->ShowCrosshair();
    // Movement, look and the crosshair are back at once, while interaction follows 0.9 seconds
    // later. The delay runs on unscaled time, so a slowed or paused game does not stretch it.
    AfterUnscaled(kInteractionReturnDelay, [this] { _playerInteractor->EnableInteractable(); });
}

}  // namespace quendrel
