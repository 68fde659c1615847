/*
 * Drives the subtitle panel with simulated touches, mouse, on-screen control and pad, and checks
 * how presses move a conversation along. A press first completes the line being typed and the next
 * one moves on, while choices open only after a pause in the tapping. The last case covers the Lua
 * functions that dialogue conditions and scripts call.
 */
#include "engine/dialogue/SubtitlePanel.h"
#include "engine/dialogue/Typewriter.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFrame.h"
#include "shop/dialogue/DialogueLua.h"
#include "support/ConversationTest.h"

namespace quendrel {
namespace {

class SubtitlesTest : public ConversationTest {
protected:
    void Begin(const std::string& title) {
        Stage("- {name: Speaker, InteractableDialogue: {}}");
        Find<InteractableDialogue>("/Speaker").StartExternalDialogue(title, true, false);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(AwaitConversation());
    }

    // The frames after each event let the down and the up be handled apart, so one press takes six
    // frames.
    void Press(const InputEvent& down, const InputEvent& up) {
        Use<Input>().Feed(down);
        Step(3);
        Use<Input>().Feed(up);
        Step(3);
    }

    void Tap(const Vec2& pixel, PointerId id = 0) {
        Press(PointerEvent{PointerPhase::Down, id, pixel}, PointerEvent{PointerPhase::Up, id, pixel});
    }

    Vec2 CentreOf(std::string_view path) { return Use<Ui>().FrameOf(Object(path)).Centre(); }
    bool IsTyping() { return Find<Typewriter>("/Subtitles/View/Column/Line/Text").IsTyping(); }
};

TEST_F(SubtitlesTest, EachKindOfPressIsExactlyOneStep) {
    const std::function<void()> presses[] = {
        [this] {
            Tap({640, 500});
        },
        [this] {
            Tap({640, 60}, kMousePointer);
        },
        [this] { Tap(CentreOf("/Interface/Controls/Use")); },
        [this] {
            Press(ButtonEvent{Button::PadSouth, true}, ButtonEvent{Button::PadSouth, false});
        },
    };
    for (const auto& press : presses) {
        Restart();
        Begin("Three");
        for (int line = 0; line < 3; ++line) {
            const DialogueLine* shown = Use<Dialogue>().CurrentLine();
            ASSERT_TRUE(IsTyping());
            press();
            ASSERT_FALSE(IsTyping());
            // Still the same line, so the first press completed the text without also skipping
            // ahead. Three lines thus take six presses, and the view closes on the last.
            ASSERT_EQ(Use<Dialogue>().CurrentLine(), shown);
            press();
        }
        EXPECT_FALSE(Object("/Subtitles/View").IsActive());
    }
}

TEST_F(SubtitlesTest, HammeringPicksNoChoiceButADeliberateTapDoes) {
    Begin("Question");
    const auto& panel = Find<SubtitlePanel>("/Subtitles");
    Tap({640, 500});
    const Vec2 second = CentreOf("/Subtitles/View/Column/Choices/Second");
    // Twenty taps follow one another without a pause, at the spot where the choice will appear,
    // and none of them may open or pick it.
    for (int tap = 0; tap < 20; ++tap) Tap(second);
    EXPECT_TRUE(panel.OpenChoices().empty());

    Run(0.5f);
    // After the pause, a tap beside the choices leaves both open and picks neither.
    Tap({640, 600});
    ASSERT_EQ(panel.OpenChoices().size(), 2U);
    Tap(second);
    EXPECT_TRUE(Use<Dialogue>().CurrentChoices().empty());
    EXPECT_TRUE(IsTyping());
}

TEST_F(SubtitlesTest, UnregisteringLeavesOnlyTheSwapFunction) {
    Stage(R"(
- name: Functions
  DialogueLua: {unregisterOnDisable: true}
  DialogueDatabase:
    sets:
      - conversations:
          Sum: [{if: AddOne(41) == 42, script: DebugLog("it adds up")}]
          Gone: [{if: SwapTalkingAnimation and not (AddOne or DebugLog or PlayDialogueEventA), text: talk.intro.long}]
)");
    Use<Dialogue>().StartConversation("Sum", nullptr, nullptr);
    EXPECT_EQ(log.Take(LogLevel::Info, "it adds up"), 1);
    Object("/Functions").SetActive(false);
    Use<Dialogue>().StartConversation("Gone", nullptr, nullptr);
    // The line is reachable only through that condition, so an active conversation proves it held.
    EXPECT_TRUE(Use<Dialogue>().IsConversationActive());
}

}  // namespace
}  // namespace quendrel
