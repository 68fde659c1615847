/*
 * Selects the first visible thing that a ray from the camera meets, and sends the interact input
 * to its `InteractReceiver`. Each frame refreshes the selection first and then handles input, so a
 * press goes to what is under the crosshair now. `_selectedInteractable` is the shared state:
 * hover requests and prompts follow its changes, not every frame. `_isInteractDisabled` stops
 * selection altogether, while `_passedOver` suspends it until the player looks away. `OnStart`
 * must come first, as it fetches the camera that the ray starts from.
 */
#include "player/interaction/PlayerInteractor.h"

#include "engine/data/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/camera/CameraLook.h"
#include "player/camera/EyeClearance.h"
#include "player/input/InputManager.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"

namespace quendrel {
namespace {

constexpr float kResetHideSeconds = 0.1f;
constexpr float kPastTheSurface = 1e-3f;  // Metres: a cast that begins inside a shape passes through it.

}  // namespace

void PlayerInteractor::Describe(Schema<PlayerInteractor>& schema) {
    using Self = PlayerInteractor;
    schema.Field("_interactableTag", &Self::_interactableTag);
    schema.Field("_interactLayerMask", &Self::_interactLayerMask);
    schema.Field("_blockLayerMask", &Self::_blockLayerMask);
    schema.Field("_interactDistance", &Self::_interactDistance).Positive();
    schema.Operation("DisableInteractable", &Self::DisableInteractable);
    schema.Operation("EnableInteractable", &Self::EnableInteractable);
    schema.Operation("DisableInteractableBriefly", &Self::DisableInteractableBriefly);
    schema.Operation("ResetInteractable", &Self::ResetInteractable);
}

void PlayerInteractor::OnStart() {
    Player& player = *Player::Instance;
    _playerUI = player.GetPlayerUI();
    _cameraLook = player.GetCameraLook();
    _cameraTransform = _cameraLook->Object();
    // Optional: without it, `PointedAt` takes the first hit as it comes.
    if (const auto& camera = player.GetPlayerCamera()) _eyeClearance = camera->Get<EyeClearance>();
    player.GetPlayerGameplayTags()->OnAddInteractionBlocker.Subscribe(this, &PlayerInteractor::OnAddInteractionBlocker);
}

void PlayerInteractor::OnFrame() {
    UpdateSelectedInteractable();
    SendInteractRequestToSelectedInteractable();
}

void PlayerInteractor::OnAddInteractionBlocker(int count) {
    // The count decides, not the event's name: 2 or 1 disables, and 0 enables again.
    if (count > 0) {
        DisableInteractable();
    } else {
        EnableInteractable();
    }
}

void PlayerInteractor::DisableInteractable() {
    _selectedInteractable = nullptr;
    // Must happen here, because `UpdateSelectedInteractable` returns early while disabled and
    // would leave the prompts up.
    HidePrompts();
    _isInteractDisabled = true;
}

void PlayerInteractor::DisableInteractableBriefly(float timeBeforeCanInteractAgain) {
    DisableInteractable();
    AfterUnscaled(timeBeforeCanInteractAgain, [this] { EnableInteractable(); });
}

void PlayerInteractor::ResetInteractable() {
    if (_playerUI) _playerUI->HideControlPromptBriefly(kResetHideSeconds);
    if (!_selectedInteractable) return;
    // Unhovers the object itself, not through its receiver, so the receiver's enabled state and
    // linked objects play no part.
    if (const auto interactable = _selectedInteractable->Get<IInteractable>()) interactable->Unhover();
    // `_arePromptsUp` stays set, so the next update's `Deselect` still hides the old prompts, even
    // when the same object is then selected again.
    _selectedInteractable = nullptr;
}

void PlayerInteractor::UpdateSelectedInteractable() {
    if (_isInteractDisabled) return;
    const Ref<SceneObject> pointedAt = PointedAt();
    // Both conditions are needed: the crosshair is off the thing, and the player caused it. Until
    // then `_passedOver` blocks every candidate, not just that thing.
    if (pointedAt.Get() != _passedOver.Get() && HasPlayerLookedAround()) _passedOver = nullptr;
    const bool isUsable = pointedAt && !_passedOver && pointedAt->Tag() == _interactableTag;
    const Ref<SceneObject> candidate = isUsable ? pointedAt : nullptr;
    // An unchanged selection ends here, so prompts are not rebuilt each frame. A null candidate
    // goes on, since `Deselect` may still have prompts to hide.
    if (candidate && candidate == _selectedInteractable) return;
    Deselect();
    if (candidate) Select(*candidate);
}

void PlayerInteractor::SendInteractRequestToSelectedInteractable() const {
    // An open menu blocks the press but keeps the selection and its prompts.
    if (!_selectedInteractable || (PauseManager::Instance && PauseManager::Instance->GetIsMenuOpened())) return;
    if (!InputManager::Instance || !InputManager::Instance->GetInteractInput()) return;
    if (const auto receiver = _selectedInteractable->Get<InteractReceiver>()) receiver->InteractRequest();
}

// A view that the game turns, or someone who walks out from under the crosshair, is no looking away.
bool PlayerInteractor::HasPlayerLookedAround() const {
    const auto& movement = Player::Instance->GetPlayerMovement();
    return _cameraLook->IsTurnedByThePlayer() || (movement && movement->GetIsMoving());
}

Ref<SceneObject> PlayerInteractor::PointedAt() const {
    const Vec3 forward = _cameraTransform->Forward();
    Vec3 from = _cameraTransform->Position();
    float reach = _interactDistance;
    auto hit = Use<Physics>().CastRay(from, forward, reach, _interactLayerMask | _blockLayerMask);
    // Whoever is too near the eye to be drawn cannot be pointed at: the crosshair finds what is seen behind them.
    while (hit && _eyeClearance && _eyeClearance->Hides(hit->collider->Object())) {
        // With a reach of 1.5 and a hidden surface at 0.4, the next ray starts 0.401 further on
        // and reaches 1.099, so the total never exceeds `_interactDistance`.
        from = hit->point + forward * kPastTheSurface;
        reach -= hit->distance + kPastTheSurface;
        hit = reach > 0.0f ? Use<Physics>().CastRay(from, forward, reach, _interactLayerMask | _blockLayerMask)
                           : std::nullopt;
    }
    return hit ? Ref<SceneObject>(hit->collider->Object()) : nullptr;
}

Ref<InteractReceiver> PlayerInteractor::SelectedReceiver() const {
    const auto receiver = _selectedInteractable->Get<InteractReceiver>();
    if (!receiver) Log::Warning("There is no Interact Received on your desired interactable, Please add one");
    return receiver;
}

void PlayerInteractor::Select(SceneObject& candidate) {
    // Set before the receiver is looked up, because `SelectedReceiver` reads it. An object without
    // a receiver stays selected, so the warning is not repeated every frame.
    _selectedInteractable = candidate;
    const auto receiver = SelectedReceiver();
    if (!receiver) return;

    const auto interactable = candidate.Get<IInteractable>();
    const auto hasAction = [&] { return interactable && interactable->GetAnyInteractableAction(); };
    // Despite its name, this also decides whether the interact prompt shows. An object with the
    // flag set and no action gets neither hover nor prompt.
    const bool isHovered = !receiver->GetDoNotShowInteractPromptIfNoControlPrompts() || hasAction();
    if (isHovered) receiver->HoverRequest();
    if (!_playerUI) return;

    _arePromptsUp = true;
    if (isHovered) {
        _playerUI->SetInteractPromptUIActive(true);
        _playerUI->SetInteractPromptText(receiver->GetInteractPromptString());
    }
    // Asked again after the hover request, so that a change made by `Hover` counts.
    const bool showsControlHint = hasAction();
    _playerUI->SetControlPromptUIActive(showsControlHint);
    if (showsControlHint) _playerUI->SetControlPromptText(receiver->GetControlPromptString());
}

void PlayerInteractor::Deselect() {
    if (_selectedInteractable) {
        if (const auto receiver = SelectedReceiver()) receiver->UnhoverRequest();
        _selectedInteractable = nullptr;
    }
    // Outside the block above, because a selection that was reset or destroyed is already null
    // while its prompts are still up.
    if (_arePromptsUp) HidePrompts();
}

void PlayerInteractor::HidePrompts() {
    _arePromptsUp = false;
    if (!_playerUI) return;
    _playerUI->SetInteractPromptUIActive(false);
    _playerUI->SetControlPromptUIActive(false);
}

}  // namespace quendrel
