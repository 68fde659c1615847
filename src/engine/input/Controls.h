#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string_view>

#include "engine/input/InputEvent.h"

namespace quendrel {

inline constexpr std::string_view kLeftButtonPath = "<Mouse>/leftButton";

/// How every key, button and stick stands at one moment.
struct Controls {
    bool IsDown(Key key) const { return keys[static_cast<std::size_t>(key)]; }
    bool IsDown(Button button) const { return (buttons | screenButtons)[static_cast<std::size_t>(button)]; }
    float Value(Axis axis) const { return axes[static_cast<std::size_t>(axis)]; }

    std::bitset<256> keys;
    std::bitset<16> buttons;
    std::bitset<16> screenButtons;  ///< Held through on-screen buttons.
    std::array<float, 6> axes{};

    Vec2 mousePosition{0.0f};
    Vec2 touchPosition{0.0f};
    bool isMouseDown = false;
    bool isTouched = false;
    bool isPlainClick = false;  ///< For an instant, as the left button comes up from one.

    Vec2 dragDelta{0.0f};  ///< This frame's, of the pointers that are down and that no control has claimed.
    Vec2 scroll{0.0f};     ///< This frame's.
};

/// Reads one control. A button gives 0 or 1 in x.
using ControlReader = std::function<Vec2(const Controls&)>;

/// For a path such as "<Gamepad>/leftStick/up". Empty for a control that no device of ours has.
ControlReader ReaderOf(std::string_view path);

/// Of "up", "down", "left" or "right"; zero for any other name.
Vec2 DirectionNamed(std::string_view name);

Vec2 ClampedToUnit(Vec2 vector);

}  // namespace quendrel
