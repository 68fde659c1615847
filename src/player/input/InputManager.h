#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace quendrel {

class PlayerInputActions;

/// The scene's input actions, as the questions and events that the game needs, and the look sensitivity.
class InputManager final : public Component {
public:
    static inline Ref<InputManager> Instance;

    InputManager();
    ~InputManager() override;

    static void Describe(Schema<InputManager>& schema);

    /// These are true only in the frame in which it happened.
    bool GetPauseInput() const;
    bool GetInteractInput() const;
    bool GetCrouchInput() const;
    bool GetSprintInput() const;
    bool GetSprintInputReleased() const;
    bool GetJumpInput() const;

    Vec2 GetMovementInput() const;
    Vec2 GetLookInput() const;
    Vec2 GetControllerLookInput() const { return GetMouseLookInput(); }
    bool LookIsGamepad() const { return SquaredLength(GetMouseLookInput()) > 0.0f; }

    float GetSensitivity() const { return static_cast<float>(_mouseSensitivity); }
    void IncreaseSensitivity();
    void DecreaseSensitivity();

    Event<InputManager&> OnCancelAction;
    Event<InputManager&> OnPrimaryInteractAction;
    Event<InputManager&> OnSecondaryInteractAction;

private:
    static constexpr const char* PLAYER_PREF_BINDINGS = "InputBindings";
    static constexpr const char* PLAYER_PREF_MOUSE_SENSITIVITY = "MouseSensitivity";
    static constexpr int kDefaultSensitivity = 5;  ///< Leaves the look value as it is.
    static constexpr int kMaxSensitivity = 10;

    void OnCreate() override;

    Vec2 GetMouseLookInput() const;
    void LoadBindingOverrides();
    void SaveSensitivity();

    bool _invertVerticalLook = false;

    std::unique_ptr<PlayerInputActions> _playerInputActions;
    int _mouseSensitivity = kDefaultSensitivity;
};

}  // namespace quendrel
