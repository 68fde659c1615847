/*
 * Runs short conversations and checks which line and choices are on show after each move. Database
 * wraps the lines of one conversation in the YAML around them, Start begins it, and Shown joins
 * the current texts into one string. Lines hold keys in lower case and the string table turns them
 * into capitals, so "ABC" means line a with choices b and c.
 */
#include "engine/dialogue/Dialogue.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class DialogueTest : public EngineTest {
protected:
    DialogueTest() {
        options.language = "zh";
        files.Write("strings/zh/test.yaml", "{a: A, b: B, c: C, d: D}");
    }

    static std::string Database(const std::string& lines) {
        // Four lines come before the conversation's own, so a case written on one line is reported
        // at test.yaml:5.
        return "- DialogueDatabase:\n    sets:\n    - conversations:\n       Test:\n" + lines;
    }

    Dialogue& Start() {
        Use<Dialogue>().StartConversation("Test", nullptr, nullptr);
        return Use<Dialogue>();
    }

    /// The line, and after it each choice.
    std::string Shown() {
        const Dialogue& dialogue = Use<Dialogue>();
        std::string shown = dialogue.IsConversationActive() ? dialogue.CurrentLine()->text.Resolve() : "";
        for (const DialogueStep* choice : dialogue.CurrentChoices()) shown += choice->text.Resolve();
        return shown;
    }
};

TEST_F(DialogueTest, FollowsChoicesAndConditionsAndRemembersUntilReset) {
    Add(Database(R"(
        - {if: asked, text: d, next: end}
        - text: a
          choices:
          - {text: b, next: end}
          - {text: d, if: asked}
          - {text: c, script: asked = true, next: answer}
        - {text: b}
        - {label: answer, text: c}
)"));
    Dialogue& dialogue = Start();
    // Neither this nor the next call may move on: a choice is awaited, and with d hidden only the
    // choices 0 and 1 exist.
    dialogue.Continue();
    dialogue.Choose(2);
    EXPECT_EQ(Shown(), "ABC");
    // Choices are counted as shown, so 1 is c, whose jump passes over the line b.
    dialogue.Choose(1);
    EXPECT_EQ(Shown(), "C");

    Start();
    EXPECT_EQ(log.Take(LogLevel::Warning, "cannot start while"), 1);
    dialogue.Continue();
    EXPECT_FALSE(dialogue.IsConversationActive());

    Start();
    EXPECT_EQ(Shown(), "D");
    dialogue.ResetDatabase();
    Start();
    EXPECT_EQ(Shown(), "ABC");
}

TEST_F(DialogueTest, GoesOnPastFailingScriptsAndGivesUpOnACircle) {
    Add(Database(R"(
        - {if: Missing(), text: a}
        - {script: while true do end, text: b}
        - {label: again, next: again}
)"));
    Dialogue& dialogue = Start();
    // A condition that fails counts as not met and skips its line, while a failing script leaves
    // its line on show.
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(log.Take(LogLevel::Error, "script was skipped"), 2);
    dialogue.Continue();
    EXPECT_FALSE(dialogue.IsConversationActive());
    EXPECT_EQ(log.Take(LogLevel::Error, "circle"), 1);
}

TEST_F(DialogueTest, AScriptMayEndItsOwnConversation) {
    Add(Database("        - {script: Quit(), text: a}"));
    // The reset comes from inside the script of the line being started, so the dialogue must cope
    // with losing its conversation at that point.
    Use<Dialogue>().RegisterFunction(*this, "Quit", [this](const ScriptValue&) {
        Use<Dialogue>().ResetDatabase();
        return ScriptValue();
    });
    EXPECT_FALSE(Start().IsConversationActive());
}

TEST_F(DialogueTest, RefusesBadLinesAtLoad) {
    // The name end is taken, as it finishes a conversation when given to next.
    const std::pair<std::string, std::string> cases[] = {
        {"{text: a, next: nowhere}", "the label of a line"},
        {"{text: a, choices: [{text: b, next: nowhere}]}", "the label of a line"},
        {"{text: a, label: end}", "not yet taken"},
        {"{text: missing}", "a key of the string tables"},
        {"{text: a, goto: end}", "goto"},
        {"{text: a, choices: [{next: end}]}", "a `text`"},
        {"{text: a, choices: [{text: a}, {text: b}, {text: c}, {text: d}]}", "at most 3"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT(Refusal(Database("        - " + line)), AllOf(HasSubstr("test.yaml:5"), HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace quendrel
