#pragma once

#include "engine/input/InputEvent.h"

namespace quendrel {

/// A finger, or the mouse with its left button, as a control hears of it.
struct UiPointer {
    PointerId id = kMousePointer;
    Vec2 position{0.0f};  ///< Pixels from the bottom left corner, +Y up.
    Vec2 delta{0.0f};     ///< Since the last `OnDrag`.
};

/// For a component whose object's rectangle is a control; it needs no image. The topmost control under a pointer
/// gets it, and all running listeners on that object hear of it, in file order.
class IPointerListener {
public:
    virtual ~IPointerListener() = default;

    virtual void OnPointerEnter(const UiPointer& /*pointer*/) {}
    virtual void OnPointerExit(const UiPointer& /*pointer*/) {}

    /// From here to `OnPointerUp` the pointer belongs to this control, wherever it goes.
    virtual void OnPointerDown(const UiPointer& /*pointer*/) {}

    /// At most once a frame for each pointer, and only if it moved.
    virtual void OnDrag(const UiPointer& /*pointer*/) {}

    /// Also when the window loses the focus, or the control is switched off under the pointer.
    virtual void OnPointerUp(const UiPointer& /*pointer*/) {}

    /// After `OnPointerUp`, if the pointer was lifted over the control.
    virtual void OnPointerClick(const UiPointer& /*pointer*/) {}
};

}  // namespace quendrel
