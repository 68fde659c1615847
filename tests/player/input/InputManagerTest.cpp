/*
 * Starts an input manager on chosen preferences and fields, feeds it raw key and axis events, and
 * reads the resulting values frame by frame. The preferences are written after the engine restarts
 * and before the manager is added, so they are in place when it starts. Stored binding overrides,
 * sensitivity limits and callback registration are checked through the same route, by what a key
 * then does or what the file then holds.
 */
#include <climits>

#include "engine/core/Preferences.h"
#include "player/input/InputManager.h"
#include "player/input/PlayerInputActions.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

class InputManagerTest : public PlayerTest {
protected:
    InputManager& Start(const std::string& preferences = "{}", const std::string& fields = "{}") {
        Restart();
        files.Write("preferences.json", preferences);
        Add("- InputManager: " + fields);
        Step();
        return *InputManager::Instance;
    }

    /// The preferences that override the binding of the space bar with `change`.
    static std::string JumpOverride(const std::string& change) {
        for (const InputBinding& binding : PlayerInputActions().bindings()) {
            if (binding.action != "Jump") continue;
            return R"({"InputBindings": "{\"bindings\": [{\"id\": \")" + binding.id + R"(\", )" + change + R"(}]}"})";
        }
        return {};
    }

    bool Jumps(Key key) {
        Tap(key);
        return InputManager::Instance->GetJumpInput();
    }
};

TEST_F(InputManagerTest, APressWithinOneFrameCountsForThatFrameOnly) {
    InputManager& input = Start();
    Tap(Key::LeftShift);
    EXPECT_TRUE(input.GetSprintInput());
    EXPECT_TRUE(input.GetSprintInputReleased());
    Step();
    EXPECT_FALSE(input.GetSprintInput());
    EXPECT_FALSE(input.GetSprintInputReleased());
}

TEST_F(InputManagerTest, KeysAndTheLeftStickMakeOneMoveUntilTheFocusGoes) {
    InputManager& input = Start();
    // W and Up both mean forward but count once: the sum is (-1, 1), scaled to length 1. Counted
    // twice it would be (-1, 2) and point more steeply forward.
    for (const Key key : {Key{'w'}, Key::Up, Key{'a'}}) Hold(key);
    Step();
    EXPECT_THAT(input.GetMovementInput(), IsNear(Vec2(-0.7071f, 0.7071f), 0.001f));

    // No key is released here, so the zero that follows shows that losing the focus lets go of all
    // three. It also shows that a stick deflection of 0.1 is too small to count.
    Feed(FocusLostEvent{});
    Feed(AxisEvent{Axis::LeftX, 0.1f});
    Step();
    EXPECT_EQ(input.GetMovementInput(), Vec2(0.0f));
    Feed(AxisEvent{Axis::LeftX, 1.0f});
    Step();
    EXPECT_EQ(input.GetMovementInput(), Vec2(1.0f, 0.0f));
}

TEST_F(InputManagerTest, ScalesAndInvertsTheLook) {
    InputManager& input = Start(R"({"MouseSensitivity": 10})", "{_invertVerticalLook: true}");
    Feed(AxisEvent{Axis::RightY, 1.0f});
    Step();
    // The controller reading keeps its sign. The combined look is flipped by the field and comes
    // out twice as large, 3 becoming -6, with the stored sensitivity of 10.
    EXPECT_EQ(input.GetControllerLookInput(), Vec2(0.0f, 3.0f));
    EXPECT_EQ(input.GetLookInput(), Vec2(0.0f, -6.0f));
}

TEST_F(InputManagerTest, SensitivityStepsStopAtTheEndsAndNeverOverflow) {
    struct Case {
        int stored, raised, lowered;
    };
    // Steps stop at exactly 10 going up and 0 going down. A stored value beyond them is not pulled
    // back: 40 becomes 41 or 39. At the limits of int the value stays put instead of wrapping
    // round.
    for (const Case& test : {Case{5, 6, 4},
                             {10, 10, 9},
                             {0, 1, 0},
                             {40, 41, 39},
                             {INT_MAX, INT_MAX, INT_MAX - 1},
                             {INT_MIN, INT_MIN + 1, INT_MIN}}) {
        // Doubled braces are fmt's escape for single ones, giving {"MouseSensitivity": 5} for the
        // first case.
        const std::string stored = fmt::format(R"({{"MouseSensitivity": {}}})", test.stored);
        Start(stored).IncreaseSensitivity();
        // A fresh Preferences object reads the file again, so the step must have been saved. The
        // fallback of -7 is no expected result, so a missing key cannot pass for one.
        EXPECT_EQ(Preferences(options.preferencesFile).GetInt("MouseSensitivity", -7), test.raised);
        Start(stored).DecreaseSensitivity();
        EXPECT_EQ(Preferences(options.preferencesFile).GetInt("MouseSensitivity", -7), test.lowered);
    }
}

TEST_F(InputManagerTest, AStoredOverrideReplacesItsBinding) {
    Start(JumpOverride(R"(\"path\": \"<Keyboard>/j\", \"processors\": \"null\")"));
    EXPECT_TRUE(Jumps(Key{'j'}));
    EXPECT_FALSE(Jumps(Key::Space));
}

TEST_F(InputManagerTest, MalformedOverridesLeaveTheUsualBindings) {
    // In turn: text that is not JSON, a number in place of the list, a number as the path, an
    // unknown processor, and a scale of 3e38, which is refused although a float can hold it. Every
    // case gives one warning and leaves the space bar working.
    for (const std::string& preferences :
         {std::string(R"({"InputBindings": "{oops"})"), std::string(R"({"InputBindings": "{\"bindings\": 3}"})"),
          JumpOverride(R"(\"path\": 7)"), JumpOverride(R"(\"path\": \"<Keyboard>/j\", \"processors\": \"Wobble\")"),
          JumpOverride(R"x(\"path\": \"<Keyboard>/j\", \"processors\": \"ScaleVector2(x=3e38,y=1)\")x")}) {
        Start(preferences);
        EXPECT_EQ(log.Take(LogLevel::Warning, "InputBindings"), 1) << preferences;
        EXPECT_TRUE(Jumps(Key::Space)) << preferences;
    }
}

// Counts cancel callbacks of any phase and ignores the other actions, so a test can compare the
// exact number of calls.
struct CancelListener final : Trackable, IUIActions {
    void OnCancel(InputAction&) override { ++calls; }
    void OnNavigate(InputAction&) override {}
    void OnSubmit(InputAction&) override {}
    void OnPoint(InputAction&) override {}
    void OnClick(InputAction&) override {}
    void OnScrollWheel(InputAction&) override {}
    void OnMiddleClick(InputAction&) override {}
    void OnRightClick(InputAction&) override {}
    void OnTrackedDevicePosition(InputAction&) override {}
    void OnTrackedDeviceOrientation(InputAction&) override {}

    int calls = 0;
};

TEST_F(InputManagerTest, ACallbackObjectHearsEachPhaseOnceWhileItsBindingCounts) {
    PlayerInputActions actions;
    Use<Input>().Attach(*actions.asset);
    actions.Enable();
    Step();
    CancelListener listener;
    const Ref<IUIActions> callbacks(listener, listener.GetLifetime());
    actions.UI.AddCallbacks(callbacks);
    // Adding the same callbacks again changes nothing: one tap gives three calls, one for each
    // phase, and not six.
    actions.UI.AddCallbacks(callbacks);
    Tap(Key{'q'});
    EXPECT_EQ(listener.calls, 3);

    actions.SetDevices(actions.GamepadScheme().devices);
    Tap(Key{'q'});
    // Lifting the device restriction makes the key count again, so the silence of the last tap is
    // due to the removal alone. One removal undoes both additions.
    actions.SetDevices(std::nullopt);
    actions.UI.RemoveCallbacks(callbacks);
    Tap(Key{'q'});
    EXPECT_EQ(listener.calls, 3);
}

}  // namespace
}  // namespace quendrel
