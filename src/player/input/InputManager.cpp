/*
 * Owns the game's input actions and offers them in two ways: queries that read an action's state
 * when asked, and events raised when an action is performed. OnCreate sets up both and has to run
 * before any query. It also keeps the look sensitivity, which is read from the preferences at
 * creation and written back after each step.
 */
#include "player/input/InputManager.h"

#include <limits>

#include "engine/core/Preferences.h"
#include "engine/data/Schema.h"
#include "engine/dialogue/Dialogue.h"
#include "engine/input/Input.h"
#include "player/input/PlayerInputActions.h"

namespace quendrel {

// Both are defined here because the header only declares PlayerInputActions, and the unique_ptr
// needs the full type to destroy it.
InputManager::InputManager() = default;
InputManager::~InputManager() = default;

void InputManager::Describe(Schema<InputManager>& schema) {
    schema.Field("_invertVerticalLook", &InputManager::_invertVerticalLook);
}

void InputManager::OnCreate() {
    // The latest one created takes over as the instance.
    Instance = this;
    _playerInputActions = std::make_unique<PlayerInputActions>();
    Use<Input>().Attach(*_playerInputActions->asset);
    LoadBindingOverrides();
    _mouseSensitivity = Use<Preferences>().GetInt(PLAYER_PREF_MOUSE_SENSITIVITY, kDefaultSensitivity);

    PlayerActions& player = _playerInputActions->Player;
    UIActions& ui = _playerInputActions->UI;
    player.Enable();
    ui.Enable();
    player.Interact.TakePlainClicksOnly();  // The same button drags the view.
    player.Interact.OnPerformed.Subscribe(this, [this] { OnPrimaryInteractAction.Raise(*this); });
    player.SecondaryInteract.OnPerformed.Subscribe(this, [this] { OnSecondaryInteractAction.Raise(*this); });
    ui.Cancel.OnPerformed.Subscribe(this, [this] { OnCancelAction.Raise(*this); });
    // Dialogue gets a function to ask rather than an event, so it sees the same single-frame
    // answer as other callers of GetInteractInput.
    Use<Dialogue>().RegisterInputAction(*this, "Interact", [this] { return GetInteractInput(); });
}

void InputManager::LoadBindingOverrides() {
    const std::string overrides = Use<Preferences>().GetString(PLAYER_PREF_BINDINGS);
    // Having no stored bindings is normal and passes silently. A failed load is only logged, and
    // setup goes on.
    if (!overrides.empty() && !_playerInputActions->asset->LoadBindingOverrides(overrides)) {
        Log::Warning(*this, "The preference {} is malformed; the usual bindings apply", PLAYER_PREF_BINDINGS);
    }
}

// These queries reach through _playerInputActions, which is empty until OnCreate.
bool InputManager::GetPauseInput() const { return _playerInputActions->Player.Pause.WasPerformedThisFrame(); }
bool InputManager::GetInteractInput() const { return _playerInputActions->Player.Interact.WasPerformedThisFrame(); }
bool InputManager::GetCrouchInput() const { return _playerInputActions->Player.Crouch.WasPerformedThisFrame(); }
bool InputManager::GetSprintInput() const { return _playerInputActions->Player.Sprint.WasPerformedThisFrame(); }
bool InputManager::GetSprintInputReleased() const { return _playerInputActions->Player.Sprint.WasReleasedThisFrame(); }
bool InputManager::GetJumpInput() const { return _playerInputActions->Player.Jump.WasPerformedThisFrame(); }
Vec2 InputManager::GetMovementInput() const { return _playerInputActions->Player.Move.ReadValue(); }
Vec2 InputManager::GetMouseLookInput() const { return _playerInputActions->Player.Look.ReadValue(); }

Vec2 InputManager::GetLookInput() const {
    // A sensitivity of 7 gives 7 / 5 = 1.4, so a look of 10 becomes 14, and 0 stops the look
    // altogether. GetSensitivity returns a float, which keeps the division from dropping the
    // fraction.
    const Vec2 look = GetMouseLookInput() * (GetSensitivity() / kDefaultSensitivity);
    return {look.x, _invertVerticalLook ? -look.y : look.y};
}

// A stored value may lie anywhere, and is only kept from overflowing.
void InputManager::IncreaseSensitivity() {
    // Only the exact maximum holds the value: 10 stays, while a stored 12 would go on to 13.
    if (_mouseSensitivity != kMaxSensitivity && _mouseSensitivity < std::numeric_limits<int>::max())
        ++_mouseSensitivity;
    SaveSensitivity();
}

void InputManager::DecreaseSensitivity() {
    // Mirrors the increase: 0 stays, and a stored -3 would go on to -4.
    if (_mouseSensitivity != 0 && _mouseSensitivity > std::numeric_limits<int>::min()) --_mouseSensitivity;
    SaveSensitivity();
}

void InputManager::SaveSensitivity() {
    // Written even if the step changed nothing, and saved at once rather than on exit.
    Use<Preferences>().SetInt(PLAYER_PREF_MOUSE_SENSITIVITY, _mouseSensitivity);
    Use<Preferences>().Save();
}

}  // namespace quendrel
