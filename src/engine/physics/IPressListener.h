#pragma once

namespace quendrel {

class Services;

/// For a component that wants to hear when a finger or the mouse is pressed on its object's collider,
/// as the main camera sees it.
class IPressListener {
public:
    virtual void OnPointerPressed() = 0;

protected:
    ~IPressListener() = default;
};

/// Tells the listeners of this frame's presses.
void ReportPresses(Services& services);

}  // namespace quendrel
