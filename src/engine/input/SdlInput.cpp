/*
 * Translates one SDL event at a time into at most one event of the engine and queues it in
 * `Input`; whatever has no counterpart is dropped. Positions from mouse and fingers are brought to
 * the same pixels, counted from the bottom left, and the left button becomes a pointer like a
 * finger. Game controllers are also opened and closed here as they come and go. Nothing is
 * remembered between calls: which pointers and keys are down is tracked by `Input`.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <limits>
#include <optional>

namespace quendrel {
namespace {

// By scan code, so that W A S D lie under the same fingers in every keyboard layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // SDL numbers the letters in a row, so W, 22 places after A, becomes 'a' + 22 = 'w'.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>('a' + code - SDL_SCANCODE_A);
    // In SDL's order 0 follows 9, so it cannot join this range and has a case of its own.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return static_cast<Key>('1' + code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key{'0'};
        case SDL_SCANCODE_SEMICOLON: return Key{';'};
        case SDL_SCANCODE_EQUALS: return Key{'='};
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        default: return std::nullopt;
    }
}

std::optional<Button> PadButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Button::PadSouth;
        case SDL_CONTROLLER_BUTTON_B: return Button::PadEast;
        case SDL_CONTROLLER_BUTTON_X: return Button::PadWest;
        case SDL_CONTROLLER_BUTTON_Y: return Button::PadNorth;
        case SDL_CONTROLLER_BUTTON_START: return Button::PadStart;
        case SDL_CONTROLLER_BUTTON_BACK: return Button::PadSelect;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Button::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Button::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Button::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Button::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Button::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Button::PadRight;
        // Stick clicks, the guide button and the like have no `Button`, so they give no event.
        default: return std::nullopt;
    }
}

void FeedAxis(Input& input, const SDL_ControllerAxisEvent& event) {
    // SDL's range is lopsided, from -32768 to 32767. Full left would come to slightly less than
    // -1, hence the lower bound; full right is exactly 1.
    const float value = std::max(-1.0f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return input.Feed(AxisEvent{Axis::LeftX, value});
        // SDL counts a stick's Y downwards and `Axis` upwards. Pushed fully up, the stick reports
        // -32768, which becomes -1 above and 1 here.
        case SDL_CONTROLLER_AXIS_LEFTY: return input.Feed(AxisEvent{Axis::LeftY, -value});
        case SDL_CONTROLLER_AXIS_RIGHTX: return input.Feed(AxisEvent{Axis::RightX, value});
        case SDL_CONTROLLER_AXIS_RIGHTY: return input.Feed(AxisEvent{Axis::RightY, -value});
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return input.Feed(AxisEvent{Axis::LeftTrigger, value});
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return input.Feed(AxisEvent{Axis::RightTrigger, value});
        default: return;
    }
}

// `position` matters to the left button alone, as a `ButtonEvent` has no place.
void FeedMouseButton(Input& input, const SDL_MouseButtonEvent& event, Vec2 position) {
    const bool isDown = event.state == SDL_PRESSED;
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            return input.Feed(PointerEvent{isDown ? PointerPhase::Down : PointerPhase::Up, kMousePointer, position});
        case SDL_BUTTON_RIGHT: return input.Feed(ButtonEvent{Button::MouseRight, isDown});
        case SDL_BUTTON_MIDDLE: return input.Feed(ButtonEvent{Button::MouseMiddle, isDown});
        default: return;
    }
}

}  // namespace

void FeedSdlEvent(Input& input, const SDL_Event& event, Int2 windowSize, Int2 pixelSize) {
    // Takes a share of the window, from 0 to 1 and measured from the top left, and turns Y over.
    // In 1600 by 1200 pixels, (0.25, 0.25) becomes (400, 900).
    const auto toPixels = [pixelSize](Vec2 share) { return Vec2(share.x, 1.0f - share.y) * Vec2(pixelSize); };
    // SDL gives the mouse in window units, which on a dense display are larger than pixels, so it
    // is divided by the window's size first: (200, 150) in 800 by 600 is (0.25, 0.25). The lower
    // bound of 1 prevents a division by zero when a side of the window is 0.
    const auto mouseAt = [&](int x, int y) { return toPixels(Vec2(x, y) / Vec2(glm::max(windowSize, 1))); };

    // SDL repeats each touch as the mouse, and may repeat the mouse as a touch. Only the originals count.
    const auto feedFinger = [&](PointerPhase phase) {
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
        // Clears the sign bit, so no finger can have a negative id and pass for `kMousePointer`,
        // which is -1.
        const PointerId id = event.tfinger.fingerId & std::numeric_limits<PointerId>::max();
        input.Feed(PointerEvent{phase, id, toPixels({event.tfinger.x, event.tfinger.y})});
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return feedFinger(PointerPhase::Down);
        case SDL_FINGERMOTION: return feedFinger(PointerPhase::Move);
        case SDL_FINGERUP: return feedFinger(PointerPhase::Up);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return input.Feed(PointerEvent{PointerPhase::Move, kMousePointer, mouseAt(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            return FeedMouseButton(input, event.button, mouseAt(event.button.x, event.button.y));
        // The precise values keep the fractions of a notch that touchpads and fine wheels report.
        case SDL_MOUSEWHEEL: return input.Feed(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system repeats a key that is held. Without the test on `repeat`, `WasKeyPressed`
            // would be true again for each repetition.
            if (const auto key = KeyOf(event.key.keysym.scancode); key && event.key.repeat == 0) {
                input.Feed(KeyEvent{*key, event.key.state == SDL_PRESSED});
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button)) {
                input.Feed(ButtonEvent{*button, event.cbutton.state == SDL_PRESSED});
            }
            return;
        case SDL_CONTROLLERAXISMOTION: return FeedAxis(input, event.caxis);
        // SDL reports buttons and axes only for a controller that has been opened. `which` is a
        // device index here but an instance id on removal, so the handle need not be kept: it is
        // found again by that id.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); return;
        case SDL_CONTROLLERDEVICEREMOVED:
            return SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        case SDL_WINDOWEVENT:
            // `Input` answers this by cancelling the held pointers and clearing keys, buttons and
            // axes.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Feed(FocusLostEvent{});
            return;
        default: return;
    }
}

}  // namespace quendrel
