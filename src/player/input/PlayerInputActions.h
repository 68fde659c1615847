/*
 * Builds the input asset from a text description and lays typed access to its "Player" and "UI"
 * maps over it. Most other methods pass straight through to the asset. The order of the members
 * matters, since each is built from one declared before it.
 */
#pragma once

#include <memory>

#include "player/input/PlayerActions.h"
#include "player/input/UIActions.h"

namespace quendrel {

/// The game's input actions, built from the description in PlayerInputDescription.cpp.
class PlayerInputActions {
    // First, because the public members below are made from it.
    std::unique_ptr<InputActionAsset> _ownedAsset = std::make_unique<InputActionAsset>(kDescription);

public:
    // Declared here and defined elsewhere. The asset is constructed from it, so the names looked
    // up through Expose and Scheme have to occur in it.
    static const std::string_view kDescription;

    /// Ends the asset. The maps and their actions must not be used afterwards.
    void Dispose() { _ownedAsset.reset(); }

    const ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const ControlScheme& XRScheme() const { return Scheme("XR"); }
    const std::vector<ControlScheme>& controlSchemes() const { return asset->ControlSchemes(); }

    std::vector<InputAction*> GetEnumerator() const { return asset->Actions(); }
    bool Contains(const InputAction& action) const { return asset->Contains(action); }
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const {
        return asset->FindAction(actionNameOrId, throwIfNotFound);
    }

    std::vector<InputBinding> bindings() const { return asset->Bindings(); }
    int FindBinding(const InputBinding& mask, InputAction*& action) const { return asset->FindBinding(mask, action); }

    const std::optional<InputBinding>& bindingMask() const { return asset->Filter().mask; }
    // The asset takes mask and devices as one filter, so the current devices are passed along;
    // leaving them out would clear them. SetDevices does the same for the mask.
    void SetBindingMask(std::optional<InputBinding> mask) { asset->SetFilter({std::move(mask), devices()}); }
    const std::optional<std::vector<std::string>>& devices() const { return asset->Filter().devices; }
    void SetDevices(std::optional<std::vector<std::string>> only) {
        asset->SetFilter({bindingMask(), std::move(only)});
    }

    // Switches the whole asset, whereas Enable on Player or UI switches one map.
    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }

    // Must stay above Player and UI, which are built from it in order of declaration.
    const Ref<InputActionAsset> asset = *_ownedAsset;
    PlayerActions Player{*asset};
    UIActions UI{*asset};

private:
    const ControlScheme& Scheme(std::string_view name) const {
        // The index is used as it comes, so the name has to be that of a scheme in the
        // description.
        return controlSchemes()[static_cast<std::size_t>(asset->FindControlSchemeIndex(name))];
    }
};

}  // namespace quendrel
