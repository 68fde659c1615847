#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Math.h"

namespace quendrel {

/// A key by its place on the keyboard. One that prints has the code of its lower-case character: `Key{'w'}`.
enum class Key : std::uint8_t {
    Tab = '\t',
    Enter = '\r',
    Escape = 27,
    Space = ' ',
    Up = 128,
    Down,
    Left,
    Right,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
};

/// The mouse's left button is not among these: it is a pointer, like a finger.
enum class Button : std::uint8_t {
    MouseRight,
    MouseMiddle,
    PadSouth,
    PadEast,
    PadWest,
    PadNorth,
    PadStart,
    PadSelect,
    PadLeftShoulder,
    PadRightShoulder,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
};

/// A stick runs from -1 to 1, right and up; a trigger from 0 to 1.
enum class Axis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

/// The mouse, or a finger for as long as it stays down. Fingers are numbered from 0.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

/// `Cancel` ends a press without a click: the window has lost the focus.
enum class PointerPhase { Down, Move, Up, Cancel };

/// The mouse moves whether or not its button is down.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    PointerId id = kMousePointer;
    Vec2 position{0.0f};  ///< In pixels from the window's bottom left corner.
    Vec2 delta{0.0f};     ///< Since the last event of this press. `Input` works it out.
};

struct KeyEvent {
    Key key{};
    bool isDown = false;
};

struct ButtonEvent {
    Button button{};
    bool isDown = false;
};

struct AxisEvent {
    Axis axis{};
    float value = 0.0f;
};

struct ScrollEvent {
    Vec2 notches{0.0f};  ///< Positive to the right, and away from the user.
};

/// Lets go of everything that is held.
struct FocusLostEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, ButtonEvent, AxisEvent, ScrollEvent, FocusLostEvent>;

}  // namespace quendrel
