#pragma once

namespace quendrel {

/// Anything the player can use. The calls come through the `InteractReceiver` on the same object.
class IInteractable {
public:
    virtual void Interact() = 0;
    virtual void Hover() {}

    /// May come twice in a row.
    virtual void Unhover() {}

    /// Whether interacting would do something now. It decides only whether the control hint shows.
    virtual bool GetAnyInteractableAction() { return true; }

protected:
    ~IInteractable() = default;
};

}  // namespace quendrel
