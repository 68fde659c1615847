/*
 * Gives other code one place from which to reach the player's movement, checks, cameras, input and
 * HUD. Callers start at Instance and take a part from its getter. The parts come from the schema's
 * fields, apart from the input manager and the HUD, which are looked up at run time.
 */
#pragma once

#include "engine/scene/Component.h"

namespace quendrel {

// Declarations suffice for the references held here. Code that calls into a part has to include
// that part's own header.
class Animator;
class Camera;
class CameraDirector;
class CameraFOV;
class CameraLook;
class CameraRootAnimations;
class InputManager;
class PlayerCeilingChecker;
class PlayerGameplayTags;
class PlayerGroundChecker;
class PlayerInteractor;
class PlayerMovement;
class PlayerUI;

inline constexpr std::string_view kPlayerTag = "Player";

/// The hub through which everything else reaches the player's parts.
class Player final : public Component {
public:
    // Empty until the first Player's OnCreate has run, so other components should not count on it
    // in their own OnCreate.
    static inline Ref<Player> Instance;

    static void Describe(Schema<Player>& schema);

    // The getters hand out the member itself by reference, not a copy. A caller that wants to keep
    // a part beyond the player's life needs its own Ref.
    const Ref<PlayerMovement>& GetPlayerMovement() const { return _playerMovement; }
    const Ref<PlayerGroundChecker>& GetPlayerGroundChecker() const { return _playerGroundChecker; }
    const Ref<PlayerCeilingChecker>& GetPlayerCeilingChecker() const { return _playerCeilingChecker; }
    const Ref<PlayerInteractor>& GetPlayerInteractor() const { return _playerInteractor; }
    const Ref<PlayerGameplayTags>& GetPlayerGameplayTags() const { return _playerGameplayTags; }
    const Ref<SceneObject>& GetPlayerFoot() const { return _playerFoot; }
    const Ref<Animator>& GetMainCameraAnimator() const { return _mainCameraAnimator; }
    const Ref<Camera>& GetPlayerCamera() const { return _playerCamera; }
    const Ref<Camera>& GetWeaponCamera() const { return _weaponCamera; }
    const Ref<CameraRootAnimations>& GetCameraRootAnimations() const { return _cameraRootAnimations; }
    const Ref<CameraFOV>& GetCameraFOV() const { return _cameraFOV; }
    const Ref<CameraLook>& GetCameraLook() const { return _cameraLook; }
    const Ref<CameraDirector>& GetCameraDirectorBrain() const { return _cameraDirectorBrain; }
    // Filled in OnCreate. Another component should read it in OnStart or later, as PlayerModifier
    // does, because the order of the OnCreate calls may put it first. It can be empty.
    const Ref<InputManager>& GetInputManager() const { return _inputManager; }

    /// Looks for the HUD again while it has none.
    const Ref<PlayerUI>& GetPlayerUI();

    /// Takes over, or gives back, movement, look, interaction and the crosshair.
    void DisableMovementCameraUiInteractable();
    // Interaction returns only after kInteractionReturnDelay; the rest returns at once.
    void EnableMovementCameraUiInteractable();

private:
    static constexpr float kInteractionReturnDelay = 0.9f;  ///< Unscaled seconds.

    // Claims Instance or, if it is taken, destroys this object.
    void OnCreate() override;
    void OnStart() override;

    Ref<PlayerMovement> _playerMovement;
    Ref<PlayerGroundChecker> _playerGroundChecker;
    Ref<PlayerCeilingChecker> _playerCeilingChecker;
    Ref<PlayerInteractor> _playerInteractor;
    Ref<PlayerGameplayTags> _playerGameplayTags;
    Ref<SceneObject> _playerFoot;
    Ref<Animator> _mainCameraAnimator;
    Ref<Camera> _playerCamera;
    Ref<Camera> _weaponCamera;  ///< Draws the held item.
    Ref<CameraRootAnimations> _cameraRootAnimations;
    Ref<CameraFOV> _cameraFOV;
    Ref<CameraLook> _cameraLook;
    Ref<CameraDirector> _cameraDirectorBrain;
    // When true, OnStart leaves the player without control until
    // EnableMovementCameraUiInteractable is called.
    bool _setMovementStateBusyOnStart = false;

    // This and the HUD are not in the schema: one is copied in OnCreate, the other found on demand
    // by GetPlayerUI.
    Ref<InputManager> _inputManager;
    Ref<PlayerUI> _playerUI;
};

}  // namespace quendrel
