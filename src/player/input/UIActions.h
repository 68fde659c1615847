/*
 * Gives the ten actions of the "UI" map names in C++ and ties each to one method of the listener
 * interface. The members look their actions up while the object is built, and the base class uses
 * the resulting pairs to call listeners.
 */
#pragma once

#include "player/input/ActionMapView.h"

namespace quendrel {

/// Each is called when its action starts, is performed and is canceled.
class IUIActions {
public:
    virtual ~IUIActions() = default;

    virtual void OnNavigate(InputAction& action) = 0;
    virtual void OnSubmit(InputAction& action) = 0;
    virtual void OnCancel(InputAction& action) = 0;
    virtual void OnPoint(InputAction& action) = 0;
    virtual void OnClick(InputAction& action) = 0;
    virtual void OnScrollWheel(InputAction& action) = 0;
    virtual void OnMiddleClick(InputAction& action) = 0;
    virtual void OnRightClick(InputAction& action) = 0;
    virtual void OnTrackedDevicePosition(InputAction& action) = 0;
    virtual void OnTrackedDeviceOrientation(InputAction& action) = 0;
};

/// The "UI" map, with each action under its name.
class UIActions final : public ActionMapView<IUIActions> {
public:
    // The asset is only borrowed: the map and the references below point into it, so it has to
    // outlive this object.
    explicit UIActions(InputActionAsset& asset) : ActionMapView(asset.FindMap("UI")) {}

    // A new action needs a line here and a method in IUIActions. A method without such a line
    // would compile but get no events, and a line whose name is not in the map throws during
    // construction.
    InputAction& Navigate = Expose("Navigate", &IUIActions::OnNavigate);
    InputAction& Submit = Expose("Submit", &IUIActions::OnSubmit);
    InputAction& Cancel = Expose("Cancel", &IUIActions::OnCancel);
    InputAction& Point = Expose("Point", &IUIActions::OnPoint);
    InputAction& Click = Expose("Click", &IUIActions::OnClick);
    InputAction& ScrollWheel = Expose("ScrollWheel", &IUIActions::OnScrollWheel);
    InputAction& MiddleClick = Expose("MiddleClick", &IUIActions::OnMiddleClick);
    InputAction& RightClick = Expose("RightClick", &IUIActions::OnRightClick);
    InputAction& TrackedDevicePosition = Expose("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
    InputAction& TrackedDeviceOrientation = Expose("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
};

}  // namespace quendrel
