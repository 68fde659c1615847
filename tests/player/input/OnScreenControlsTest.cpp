/*
 * Presses, drags and releases mouse and finger pointers on the on-screen controls, and checks the
 * stick's axes, the view's yaw and a count of use actions. Positions are taken from the laid-out
 * frames of the controls, so they hold for any window size. Pointer ids tell fingers apart, and a
 * control stays with the finger that pressed it until that finger lifts or is lost. Events are
 * only queued by the pointer helper; a step has to follow before their effect can be read.
 */
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/Ui.h"
#include "player/camera/CameraLook.h"
#include "player/input/InputManager.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

using enum PointerPhase;

class OnScreenControlsTest : public PlayerTest {
protected:
    // The player comes first, because the subscription needs the input manager's instance to
    // exist.
    void Start() {
        AddPlayer();
        InputManager::Instance->OnPrimaryInteractAction.Subscribe(this, [this] { ++uses; });
    }

    Vec2 Centre(const std::string& control) { return Use<Ui>().FrameOf(Object("/Interface/" + control)).Centre(); }
    Vec2 Axes() { return Find<OnScreenStick>("/Interface/Controls/Stick").Axes(); }
    static float Yaw() { return Player::Instance->GetCameraLook()->GetRotationX(); }

    void Point(PointerPhase phase, PointerId id, Vec2 position) { Feed(PointerEvent{phase, id, position}); }

    int uses = 0;
};

TEST_F(OnScreenControlsTest, OnlyAPlainClickOrTheUseButtonUses) {
    Start();
    struct Case {
        const char* control;
        PointerId pointer;
        float strays;
        PointerPhase end;
        int uses;
    };
    // A mouse click on the look area uses if it strays by 2 pixels on both axes, but not by 60,
    // and not if it is cancelled. A finger there only looks. The use button takes mouse and finger
    // alike, while the stick and the drop button never use.
    for (const Case& test : {
             Case{"LookArea", kMousePointer, 2.0f, Up, 1},
             {"LookArea", kMousePointer, 60.0f, Up, 0},
             {"LookArea", kMousePointer, 0.0f, Cancel, 0},
             {"LookArea", 0, 0.0f, Up, 0},
             {"Controls/Stick", kMousePointer, 0.0f, Up, 0},
             {"Controls/Drop", kMousePointer, 0.0f, Up, 0},
             {"Controls/Use", kMousePointer, 0.0f, Up, 1},
             {"Controls/Use", 0, 0.0f, Up, 1},
         }) {
        // With 0 frames the press and the release fall into the same frame, and they must still
        // count as one click.
        for (const int framesHeld : {0, 3}) {
            uses = 0;
            const Vec2 spot = Centre(test.control);
            Point(Down, test.pointer, spot);
            Point(Move, test.pointer, spot + test.strays);
            Step(framesHeld);
            // The pointer is back at its starting spot before it lets go, so the farthest point it
            // reached decides, not the distance at the release.
            Point(Move, test.pointer, spot);
            Point(test.end, test.pointer, spot);
            Step(2);
            EXPECT_EQ(uses, test.uses) << test.control << ", pointer " << test.pointer << ", held " << framesHeld;
        }
    }
}

TEST_F(OnScreenControlsTest, ARestingFingerNeverTurnsTheViewAndEachFingerKeepsItsControl) {
    Start();
    const Vec2 look = Centre("LookArea");
    Point(Down, 0, look);
    // The finger then rests 50 pixels away for the remaining frames. The yaw stays at 10 degrees,
    // so it is movement that turns the view and not the distance from where the finger came down.
    Point(Move, 0, look + Vec2(50.0f, 0.0f));
    Point(Down, 1, Centre("Controls/Stick"));
    Step();
    EXPECT_FLOAT_EQ(Yaw(), 10.0f);

    // The second finger drags up to 380 pixels on both axes, far off the stick. It still steers
    // the stick, whose axes are held to length 1, or 0.7071 each.
    for (float up = 0.0f; up < 400.0f; up += 20.0f) {
        Point(Move, 1, Centre("Controls/Stick") + Vec2(up, up));
        Step();
    }
    Point(Down, 2, Centre("Controls/Use"));
    // A third finger on the stick neither takes it over nor resets it on lifting, since finger 1
    // still holds it.
    Point(Down, 3, Centre("Controls/Stick"));
    Point(Up, 3, Centre("Controls/Stick"));
    Step();
    EXPECT_FLOAT_EQ(Yaw(), 10.0f);
    EXPECT_THAT(Axes(), IsNear(Vec2(0.7071f), 0.001f));
    EXPECT_EQ(uses, 1);
}

TEST_F(OnScreenControlsTest, FingersLetGoWhenTheFocusOrTheirControlGoes) {
    Start();
    const std::vector<Action> losses{
        [this] { Feed(FocusLostEvent{}); },
        [this] { Object("/Interface").SetActive(false); },
    };
    for (const Action& lose : losses) {
        uses = 0;
        Point(Down, 0, Centre("Controls/Stick") + Vec2(0.0f, 80.0f));
        Point(Down, 1, Centre("Controls/Use"));
        Step();
        EXPECT_EQ(Axes(), Vec2(0.0f, 1.0f));
        EXPECT_EQ(uses, 1);

        lose();
        Step();
        Object("/Interface").SetActive(true);
        // Finger 0 was not lifted, yet moving it does not bring the stick back to life. A new
        // finger can press the use button although finger 1 never came up, which makes the second
        // use.
        Point(Move, 0, Centre("Controls/Stick") + Vec2(0.0f, 90.0f));
        Point(Down, 2, Centre("Controls/Use"));
        Point(Up, 2, Centre("Controls/Use"));
        Step();
        EXPECT_EQ(Axes(), Vec2(0.0f));
        EXPECT_EQ(uses, 2);
    }
}

TEST_F(OnScreenControlsTest, ASwipeTurnsEquallyFarInAnyWindowAtAnyFrameRate) {
    for (const auto& [height, frames] : {std::pair{720, 30}, {720, 144}, {1440, 60}, {360, 1}}) {
        Restart();
        options.display.size = {height * 16 / 9, height};
        // The single-frame swipe runs at 1/30 s per frame instead of a full second.
        frameSeconds = 1.0f / static_cast<float>(std::max(frames, 30));
        Start();
        const Vec2 start = Centre("LookArea");
        // The swipe covers half the window's height in all cases: 360 pixels at a height of 720,
        // which at 0.2 degrees each make 72. At 1440 the same 72 degrees take 720 pixels.
        const Vec2 stride(static_cast<float>(height) / 2.0f / static_cast<float>(frames), 0.0f);
        Point(Down, 0, start);
        for (int frame = 1; frame <= frames; ++frame) {
            // The last stride comes with the release, so its distance must be counted too. In the
            // case of one frame that is the entire swipe.
            Point(frame == frames ? Up : Move, 0, start + stride * static_cast<float>(frame));
            Step();
        }
        Run(0.5f);
        EXPECT_NEAR(ToEuler(Player::Instance->Rotation()).y, 72.0f, 0.05f) << height << " high, in " << frames;
    }
}

}  // namespace
}  // namespace quendrel
