/*
 * Builds raw SDL events by hand, feeds them through FeedSdlEvent and checks what comes out at the
 * other end: pointer events, key presses and action values. Frame plays one frame of the game, and
 * the input keeps its state between calls, so a later Frame sees what an earlier one left pressed.
 */
#include <SDL2/SDL_events.h>

#include "engine/input/SdlInput.h"
#include "player/input/PlayerInputActions.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, Vec2 share) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = share.x;
    event.tfinger.y = share.y;
    return event;
}

SDL_Event MouseDown(Uint32 device, Uint8 button, Int2 position = {}) {
    SDL_Event event{};
    event.button.type = SDL_MOUSEBUTTONDOWN;
    event.button.which = device;
    event.button.button = button;
    event.button.state = SDL_PRESSED;
    event.button.x = position.x;
    event.button.y = position.y;
    return event;
}

SDL_Event KeyDown(SDL_Scancode code, bool isRepeat = false) {
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = isRepeat ? 1 : 0;
    event.key.keysym.scancode = code;
    return event;
}

SDL_Event PadDown(SDL_GameControllerButton button) {
    SDL_Event event{};
    event.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = SDL_PRESSED;
    return event;
}

SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

SDL_Event FocusLost() {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

class SdlInputTest : public testing::Test {
protected:
    // The actions are attached and enabled before the first events come.
    SdlInputTest() {
        input.Attach(*actions.asset);
        actions.Enable();
        Frame({});
    }

    /// In a window of 400 by 300 points, on a screen with two pixels to each.
    void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events) FeedSdlEvent(input, event, {400, 300}, {800, 600});
        // The events go in first, so that they count for the frame opened here. The actions come
        // last because they read that frame.
        input.BeginFrame();
        input.UpdateActions();
    }

    Input input;
    PlayerInputActions actions;
};

TEST_F(SdlInputTest, PointersComeOnceEachInPixelsFromTheBottomLeft) {
    // Two of the four are echoes: SDL_TOUCH_MOUSEID marks a mouse event made from a finger,
    // SDL_MOUSE_TOUCHID a finger event made from the mouse. Counting them would double the
    // presses.
    Frame({
        Finger(SDL_FINGERDOWN, 1, -1, {0.25f, 0.25f}),
        MouseDown(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, {100, 75}),
        MouseDown(0, SDL_BUTTON_LEFT, {300, 225}),
        Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, {0.75f, 0.75f}),
    });
    ASSERT_EQ(input.PointerEvents().size(), 2U);
    EXPECT_NE(input.PointerEvents()[0].id, kMousePointer) << "whatever number SDL gives the finger";
    // A finger comes in shares of the window, from the top: 0.25 * 800 = 200 and (1 - 0.25) * 600
    // = 450.
    EXPECT_EQ(input.PointerEvents()[0].position, Vec2(200.0f, 450.0f));
    EXPECT_EQ(input.PointerEvents()[1].id, kMousePointer);
    // The mouse comes in points: 300 * 2 = 600 and 600 - 225 * 2 = 150.
    EXPECT_EQ(input.PointerEvents()[1].position, Vec2(600.0f, 150.0f));

    // The mouse button is still down when the focus goes, so its press ends in a Cancel, not an
    // Up.
    Frame({Finger(SDL_FINGERUP, 1, -1, {0.25f, 0.25f}), FocusLost()});
    ASSERT_EQ(input.PointerEvents().size(), 2U);
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Up);
    EXPECT_EQ(input.PointerEvents()[1].phase, PointerPhase::Cancel);
}

TEST_F(SdlInputTest, KeysGoByTheirPlaceAndDoNotRepeat) {
    // SDL numbers the digit keys from 1 to 9 and then 0, unlike the characters, so 0 needs its own
    // check.
    const std::pair<SDL_Scancode, char> keys[] = {
        {SDL_SCANCODE_A, 'a'}, {SDL_SCANCODE_Z, 'z'}, {SDL_SCANCODE_1, '1'},
        {SDL_SCANCODE_9, '9'}, {SDL_SCANCODE_0, '0'}, {SDL_SCANCODE_EQUALS, '='},
    };
    for (const auto& [code, character] : keys) {
        Frame({KeyDown(code)});
        EXPECT_TRUE(input.WasKeyPressed(static_cast<Key>(character))) << character;
        Frame({KeyDown(code, true)});
        EXPECT_FALSE(input.WasKeyPressed(static_cast<Key>(character))) << character;
    }
}

TEST_F(SdlInputTest, EachDeviceReachesTheActionsThatItIsBoundTo) {
    const PlayerActions& player = actions.Player;
    // A pressed button reads as X = 1. SDL counts a stick's Y downwards, so its minimum must read
    // as up. A tenth of the stick's range must read as no movement at all.
    const std::tuple<SDL_Event, const InputAction*, Vec2> cases[] = {
        {KeyDown(SDL_SCANCODE_LEFT), &player.Move, {-1, 0}},
        {KeyDown(SDL_SCANCODE_RCTRL), &player.Crouch, {1, 0}},
        {KeyDown(SDL_SCANCODE_ESCAPE), &player.Pause, {1, 0}},
        {MouseDown(0, SDL_BUTTON_RIGHT), &player.SecondaryInteract, {1, 0}},
        {PadDown(SDL_CONTROLLER_BUTTON_A), &player.Interact, {1, 0}},
        {PadDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN), &actions.UI.Navigate, {0, -1}},
        {PadAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN), &player.Move, {0, 1}},
        {PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX), &player.Look, {3, 0}},
        {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX / 10), &player.Move, {0, 0}},
    };
    for (const auto& [event, action, value] : cases) {
        Frame({event});
        EXPECT_THAT(action->ReadValue(), IsNear(value, 1e-5f)) << action->Name();
        // Losing the focus must release what the event pressed, or it would leak into the next
        // case.
        Frame({FocusLost()});
        EXPECT_EQ(action->ReadValue(), Vec2(0.0f)) << action->Name();
    }
}

}  // namespace
}  // namespace quendrel
