/*
 * Turns the path of a control into a function that reads it from a `Controls`. `ReaderOf` looks
 * the path up once, and the reader it returns captures only what was found, so the path need not
 * outlive the call. Each reader answers a `Vec2`; buttons, keys and triggers put their value in x
 * and leave y at 0.
 */
#include "engine/input/Controls.h"

#include <map>
#include <optional>

namespace quendrel {
namespace {

constexpr float kStickDeadZone = 0.15f;

const std::map<std::string_view, Key> kNamedKeys{
    {"tab", Key::Tab},
    {"enter", Key::Enter},
    {"escape", Key::Escape},
    {"space", Key::Space},
    {"upArrow", Key::Up},
    {"downArrow", Key::Down},
    {"leftArrow", Key::Left},
    {"rightArrow", Key::Right},
    {"leftShift", Key::LeftShift},
    {"rightShift", Key::RightShift},
    {"leftCtrl", Key::LeftCtrl},
    {"rightCtrl", Key::RightCtrl},
};

const std::map<std::string_view, Button> kButtons{
    {"<Mouse>/rightButton", Button::MouseRight},
    {"<Mouse>/middleButton", Button::MouseMiddle},
    {"<Gamepad>/buttonSouth", Button::PadSouth},
    {"<Gamepad>/buttonEast", Button::PadEast},
    {"<Gamepad>/buttonWest", Button::PadWest},
    {"<Gamepad>/buttonNorth", Button::PadNorth},
    {"<Gamepad>/start", Button::PadStart},
    {"<Gamepad>/select", Button::PadSelect},
    {"<Gamepad>/leftShoulder", Button::PadLeftShoulder},
    {"<Gamepad>/rightShoulder", Button::PadRightShoulder},
};

const std::map<std::string_view, Vec2> kDirections{
    {"up", {0.0f, 1.0f}},
    {"down", {0.0f, -1.0f}},
    {"left", {-1.0f, 0.0f}},
    {"right", {1.0f, 0.0f}},
};

Vec2 Scalar(float value) { return {value, 0.0f}; }

// Rescales the length so that it grows from 0 at the edge of the dead zone instead of jumping:
// 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. Corner readings longer than 1 are held to 1. The early
// return also keeps a centred stick from dividing by zero.
Vec2 Stick(const Controls& controls, Axis x, Axis y) {
    const Vec2 raw(controls.Value(x), controls.Value(y));
    const float length = glm::length(raw);
    if (length <= kStickDeadZone) return Vec2(0.0f);
    return raw / length * Clamp01((length - kStickDeadZone) / (1.0f - kStickDeadZone));
}

// Opposite buttons cancel out, and up with right gives about (0.71, 0.71), no longer than one
// direction alone.
Vec2 DirectionPad(const Controls& controls) {
    return ClampedToUnit({controls.IsDown(Button::PadRight) - controls.IsDown(Button::PadLeft),
                          controls.IsDown(Button::PadUp) - controls.IsDown(Button::PadDown)});
}

const std::map<std::string_view, Vec2 (*)(const Controls&)> kOthers{
    {"<Keyboard>/ctrl", [](const Controls& c) { return Scalar(c.IsDown(Key::LeftCtrl) || c.IsDown(Key::RightCtrl)); }},
    {kLeftButtonPath, [](const Controls& c) { return Scalar(c.isMouseDown); }},
    {"<Mouse>/position", [](const Controls& c) { return c.mousePosition; }},
    {"<Mouse>/scroll", [](const Controls& c) { return c.scroll; }},
    {"<Pointer>/delta", [](const Controls& c) { return c.dragDelta; }},
    {"<Touchscreen>/touch*/position", [](const Controls& c) { return c.touchPosition; }},
    {"<Touchscreen>/touch*/press", [](const Controls& c) { return Scalar(c.isTouched); }},
    {"<Gamepad>/leftStick", [](const Controls& c) { return Stick(c, Axis::LeftX, Axis::LeftY); }},
    {"<Gamepad>/rightStick", [](const Controls& c) { return Stick(c, Axis::RightX, Axis::RightY); }},
    {"<Gamepad>/leftTrigger", [](const Controls& c) { return Scalar(c.Value(Axis::LeftTrigger)); }},
    {"<Gamepad>/rightTrigger", [](const Controls& c) { return Scalar(c.Value(Axis::RightTrigger)); }},
    {"<Gamepad>/dpad", &DirectionPad},
};

std::optional<Key> KeyAt(std::string_view path) {
    constexpr std::string_view kKeyboard = "<Keyboard>/";
    if (!path.starts_with(kKeyboard)) return std::nullopt;
    path.remove_prefix(kKeyboard.size());
    // A single character is cast as it is, so `Key` must give such keys their character codes as
    // values.
    if (path.size() == 1) return static_cast<Key>(path.front());
    const auto named = kNamedKeys.find(path);
    return named == kNamedKeys.end() ? std::nullopt : std::optional(named->second);
}

}  // namespace

// Shorter vectors are divided by 1 and stay as they are, zero included; (3, 4) becomes (0.6, 0.8).
Vec2 ClampedToUnit(Vec2 vector) { return vector / std::max(1.0f, glm::length(vector)); }

Vec2 DirectionNamed(std::string_view name) {
    const auto found = kDirections.find(name);
    return found == kDirections.end() ? Vec2(0.0f) : found->second;
}

ControlReader ReaderOf(std::string_view path) {
    // Whole paths are tried first, so only what no table knows is split into a control and a
    // direction.
    if (const auto other = kOthers.find(path); other != kOthers.end()) return other->second;
    if (const auto button = kButtons.find(path); button != kButtons.end()) {
        return [button = button->second](const Controls& controls) { return Scalar(controls.IsDown(button)); };
    }
    if (const auto key = KeyAt(path)) {
        return [key = *key](const Controls& controls) { return Scalar(controls.IsDown(key)); };
    }

    // For a path ending in `leftStick/up` the stick's reading is projected on (0, 1), and pulling
    // down reads 0, not a negative. A path without a slash is looked up whole again, fails and
    // gives an empty reader before `slash + 1` is used. An unknown direction is the zero vector,
    // so its reader answers 0.
    const std::size_t slash = path.rfind('/');
    const auto whole = kOthers.find(path.substr(0, slash));
    if (whole == kOthers.end()) return nullptr;
    return [read = whole->second, direction = DirectionNamed(path.substr(slash + 1))](const Controls& controls) {
        return Scalar(std::max(0.0f, glm::dot(read(controls), direction)));
    };
}

}  // namespace quendrel
