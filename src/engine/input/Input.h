#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Controls.h"

namespace quendrel {

class InputAction;
class InputActionAsset;

/// Where all input arrives, from a window or from a script, and what it comes to in each frame.
///
/// A frame goes: `BeginFrame`, the interface's pointer events, `UpdateActions`. So an on-screen button works in
/// the frame that it is touched in, and a click on the interface is known for one before any action sees it.
class Input {
public:
    /// Takes effect in the next frame.
    void Feed(const InputEvent& event) { _queued.push_back(event); }

    void BeginFrame();
    void UpdateActions();

    /// This frame's, in order. Every `Down` is followed by one `Up` or `Cancel` of its pointer.
    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }

    /// Of the mouse or the finger that was heard from last.
    Vec2 PointerPosition() const { return _pointerPosition; }

    /// Whether the key went down in this frame.
    bool WasKeyPressed(Key key) const { return _pressedKeys[static_cast<std::size_t>(key)]; }

    /// The interface says so of each `Down` that lands on a button or the stick. Such a press is no plain click,
    /// and its movement is no drag of the view.
    void ClaimPointer(PointerId id) { _claimed.push_back(id); }

    /// Holds or lets go of a button on behalf of one on the screen.
    void SetScreenButton(Button button, bool isDown) { _screenButtonEvents.push_back({button, isDown}); }

    /// Drives an asset's actions for as long as it lives.
    void Attach(InputActionAsset& asset);

    /// As "UI/Submit", in the newest asset that has it; empty when none has.
    Ref<InputAction> FindAction(std::string_view name) const;

private:
    struct Press {
        PointerId id = kMousePointer;
        Vec2 origin{0.0f};
        bool isClaimed = false;
        bool hasDragged = false;
    };

    void TakePointerEvent(PointerEvent event);
    void CancelPointers();

    void Apply(const PointerEvent& event);
    void Apply(const KeyEvent& event);
    void Apply(const ButtonEvent& event);
    void Apply(const AxisEvent& event);
    void Apply(const ScrollEvent& event);
    void Apply(const FocusLostEvent& event);
    void Evaluate();

    std::vector<InputEvent> _queued;
    std::vector<InputEvent> _events;  ///< This frame's.
    std::vector<PointerEvent> _pointerEvents;
    std::vector<PointerEvent> _held;  ///< The last event of each pointer that is down.
    std::bitset<256> _pressedKeys;
    Vec2 _pointerPosition{0.0f};

    std::vector<PointerId> _claimed;
    std::vector<ButtonEvent> _screenButtonEvents;
    std::vector<Press> _presses;
    Controls _controls;
    std::vector<Ref<InputActionAsset>> _assets;
};

}  // namespace quendrel
