/*
 * Gives the nine actions of the "Player" map names in C++ and ties each to one method of the
 * listener interface. A listener has to implement all nine, as they are pure virtual, and gets
 * them through the callback functions of the base class.
 */
#pragma once

#include "player/input/ActionMapView.h"

namespace quendrel {

/// Each is called when its action starts, is performed and is canceled.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    virtual void OnMove(InputAction& action) = 0;
    virtual void OnLook(InputAction& action) = 0;
    virtual void OnFire(InputAction& action) = 0;
    virtual void OnSprint(InputAction& action) = 0;
    virtual void OnJump(InputAction& action) = 0;
    virtual void OnInteract(InputAction& action) = 0;
    virtual void OnSecondaryInteract(InputAction& action) = 0;
    virtual void OnPause(InputAction& action) = 0;
    virtual void OnCrouch(InputAction& action) = 0;
};

/// The "Player" map, with each action under its name.
class PlayerActions final : public ActionMapView<IPlayerActions> {
public:
    // The base is complete before the members below are initialized, so Expose already has its map
    // and its handler list.
    explicit PlayerActions(InputActionAsset& asset) : ActionMapView(asset.FindMap("Player")) {}

    // Each line both finds the action and registers its method. The members are references into
    // the asset, so they are good only as long as it lives.
    InputAction& Move = Expose("Move", &IPlayerActions::OnMove);
    InputAction& Look = Expose("Look", &IPlayerActions::OnLook);
    InputAction& Fire = Expose("Fire", &IPlayerActions::OnFire);
    InputAction& Sprint = Expose("Sprint", &IPlayerActions::OnSprint);
    InputAction& Jump = Expose("Jump", &IPlayerActions::OnJump);
    InputAction& Interact = Expose("Interact", &IPlayerActions::OnInteract);
    InputAction& SecondaryInteract = Expose("SecondaryInteract", &IPlayerActions::OnSecondaryInteract);
    InputAction& Pause = Expose("Pause", &IPlayerActions::OnPause);
    InputAction& Crouch = Expose("Crouch", &IPlayerActions::OnCrouch);
};

}  // namespace quendrel
