/*
 * Checks how her state answers to dialogue, following and walking. Place builds one scene with
 * her, a label showing her state, a silent conversation and two marker points. The tests give a
 * command, let time run and compare the label of the current state, which State looks up afresh.
 */
#include "engine/text/WorldText.h"
#include "shop/npc/Risa.h"
#include "support/ConversationTest.h"

namespace quendrel {
namespace {

class RisaTest : public ConversationTest {
protected:
    Risa& Place() {
        // The line is a single space, written for both languages so that it is silent in either.
        files.Write("strings/en/test.yaml", R"(silence: " ")");
        files.Write("strings/zh/test.yaml", R"(silence: " ")");
        Stage(R"(
- {name: Risa, PathAgent: {maxSpeed: 4}, InteractableDialogue: {_dialogueName: Three}, Risa: {}}
- {name: Label, WorldText: {}, ShowRisaStateUI: {_risa: /Risa, _stateLabel: .}}
- DialogueDatabase: {sets: [{conversations: {Pause: [{text: silence}]}}]}
- {name: Spot, position: [0, 0, 3]}
- {name: View, position: [5, 2, 3]}
)");
        return Find<Risa>("/Risa");
    }

    std::string State() { return Find<Risa>("/Risa")._risaStateMachine.GetCurrentState()->Label(); }
};

TEST_F(RisaTest, TalksLineByLineAndThenGoesBackToWhatSheWasDoing) {
    Risa& risa = Place();
    risa.FollowPlayer();
    // Holds for one line only: the first leaves her following, and the second, after Continue,
    // sets her talking.
    risa.DisableTalkingHeadOnce();
    risa.Get<InteractableDialogue>()->Interact();
    ASSERT_TRUE(AwaitConversation());
    EXPECT_EQ(State(), "RisaState_EntityFollowing");
    Use<Dialogue>().Continue();
    EXPECT_EQ(State(), "RisaState_Talking");
    Run(2.0f);
    EXPECT_EQ(State(), "RisaState_Idle");

    HearOut();
    Run(1.0f);
    EXPECT_EQ(State(), "RisaState_EntityFollowing");
    EXPECT_EQ(log.Take(LogLevel::Info, "OnOnDialogueEnded"), 3);

    // With this flag set, the end of the talk does not bring back what she did before: she stays
    // in Idle and nothing is logged. The count of 0 also relies on Take having removed the three
    // earlier entries.
    risa._isTalkingFromEvent = true;
    risa.Get<InteractableDialogue>()->Interact();
    HearOut();
    Run(1.0f);
    EXPECT_EQ(State(), "RisaState_Idle");
    EXPECT_EQ(log.Take(LogLevel::Info, "OnOnDialogueEnded"), 0);
}

TEST_F(RisaTest, ASilentLineDoesNotSetHerTalking) {
    Risa& risa = Place();
    risa.Get<InteractableDialogue>()->StartDialogue("Pause");
    ASSERT_TRUE(Use<Dialogue>().IsConversationActive());
    EXPECT_EQ(State(), "RisaState_Idle");
}

TEST_F(RisaTest, HerLabelFollowsHerStateButIsHiddenUnlessAskedFor) {
    Place().FollowPlayer();
    EXPECT_EQ(Find<WorldText>("/Label").Text(), "RisaState_EntityFollowing");
    EXPECT_FALSE(Object("/Label").IsActive());
}

TEST_F(RisaTest, WalksAllTheWayAfterFollowingAndCanFollowAgain) {
    Risa& risa = Place();
    risa.FollowPlayer();
    Run(1.0f);
    risa.WalkTo(Object("/Spot"), Object("/View"));
    ASSERT_TRUE(RunUntil([this] { return State() == "RisaState_Idle"; }));
    EXPECT_THAT(risa.Position(), IsNear(Vec3(0, 0, 3), 0.11f));
    // Spot is at x = 0 and View at x = 5 with the same z, so she must face right. View is 2
    // higher, but her gaze stays level.
    EXPECT_THAT(risa.Object().Forward(), IsNear(kRight, 0.05f));

    risa.FollowPlayer();
    Run(5.0f);
    EXPECT_NEAR(glm::distance(risa.Position(), Player::Instance->Position()), 2.0f, 0.2f);
}

}  // namespace
}  // namespace quendrel
