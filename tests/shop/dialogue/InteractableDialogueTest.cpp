/*
 * Follows a conversation from the request to the moment the player is free again. A request takes
 * the player over at once, the conversation starts after a short delay, and after its last line
 * control returns first and the speaker's tag later. The cases step through that sequence in real
 * frames and check what is given back when it is cut short, queued, replaced or held up by a
 * pause.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/PostProcessVolume.h"
#include "player/state/PauseManager.h"
#include "support/ConversationTest.h"

namespace quendrel {
namespace {

class InteractableDialogueTest : public ConversationTest {
protected:
    // Stages the scene and returns the speaker; extra YAML fields are added to its component. The
    // ends counter listens to this speaker alone, so conversations of /Other are not counted.
    // After Restart() it has to be called again.
    InteractableDialogue& Speaker(const std::string& fields = "") {
        Stage(R"(
- {name: Other, InteractableDialogue: {}}
- {name: Eye, VirtualCamera: {}}
- {name: Speaker, InteractReceiver: {}, InteractableDialogue: {_dialogueName: One, )" +
              fields + "}}");
        auto& speaker = Find<InteractableDialogue>("/Speaker");
        speaker.OnDialogueEnded.Subscribe(this, [this] { ++ends; });
        return speaker;
    }

    bool IsSelectable() { return Object("/Speaker").Tag() == kInteractableTag; }
    float Bars() { return Find<PostProcessVolume>("/Look").barWeight; }

    int ends = 0;
};

TEST_F(InteractableDialogueTest, TakesThePlayerOverAndGivesControlThenTheTagBack) {
    Speaker().Interact();
    EXPECT_EQ(PlayerState(), MovementState::Conversing);
    // The conversation starts somewhere between 0.36 s and 0.46 s after the request.
    Run(0.36f);
    EXPECT_FALSE(Use<Dialogue>().IsConversationActive());
    Run(0.1f);
    EXPECT_EQ(Use<Dialogue>().CurrentConversant(), &Object("/Speaker"));
    EXPECT_EQ(Use<Dialogue>().CurrentActor(), &Player::Instance->Object());
    EXPECT_FLOAT_EQ(Bars(), 0.115f);

    HearOut();
    Run(0.2f);
    EXPECT_EQ(ends, 0);
    Run(0.15f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(HasControl());
    EXPECT_FALSE(IsSelectable());
    Run(0.5f);
    EXPECT_TRUE(IsSelectable());
    EXPECT_EQ(Bars(), 0.0f);
}

TEST_F(InteractableDialogueTest, WithholdsWhatTheFlagsSayEvenForAnUnknownTitle) {
    InteractableDialogue& speaker = Speaker();
    // With true, false the player gets control back but the tag stays off. With true, true further
    // down, control is kept back as well.
    speaker.StartExternalDialogue("Nothing", true, false);
    Run(2.0f);
    EXPECT_TRUE(HasControl());
    EXPECT_FALSE(IsSelectable());

    // Calling Interact() directly does not need the tag, and this ordinary request restores it at
    // the end.
    speaker.Interact();
    HearOut();
    Run(1.0f);
    EXPECT_TRUE(IsSelectable());

    speaker.StartExternalDialogue("Nothing", true, true);
    Run(2.0f);
    EXPECT_EQ(PlayerState(), MovementState::Conversing);
    // A title that does not exist still ends its request, so the two of them count along with the
    // real conversation.
    EXPECT_EQ(ends, 3);
}

TEST_F(InteractableDialogueTest, ItsOwnCameraHoldsThePlayerALittleLonger) {
    Speaker("_transitionMethod: CameraDirector, _cameraDirectorVirtualCamera: /Eye").Interact();
    EXPECT_EQ(Find<VirtualCamera>("/Eye").priority, 1000);
    HearOut();
    // Without a camera of its own the speaker gives control back within 0.35 s; here the camera is
    // let go first and control follows up to 0.2 s later.
    Run(1.1f);
    EXPECT_EQ(Find<VirtualCamera>("/Eye").priority, 1);
    EXPECT_FALSE(HasControl());
    Run(0.2f);
    EXPECT_TRUE(HasControl());
}

TEST_F(InteractableDialogueTest, ACharacterDestroyedAtAnyPointGivesControlBack) {
    // The moments fall right after the request, in the delay before the conversation, during it
    // and, for 1.1, after its last line but before control has returned.
    for (const float seconds : {0.0f, 0.2f, 0.6f, 1.1f}) {
        Restart();
        Speaker().Interact();
        Run(seconds);
        if (seconds > 1.0f) {
            HearOut();
            Run(0.1f);
        }
        Object("/Speaker").Destroy();
        Run(0.5f);
        EXPECT_TRUE(HasControl()) << seconds;
        EXPECT_FALSE(Use<Dialogue>().IsConversationActive()) << seconds;
        EXPECT_EQ(Bars(), 0.0f) << seconds;
    }
}

TEST_F(InteractableDialogueTest, RequestsTakeTurnsAndASecondToOneComponentReplacesTheFirst) {
    InteractableDialogue& speaker = Speaker();
    speaker.Interact();
    Find<InteractableDialogue>("/Other").StartExternalDialogue("One", true, false);
    ASSERT_TRUE(AwaitConversation());
    // Replaces the speaker's running conversation, while the request of /Other keeps its turn and
    // comes next.
    speaker.StartExternalDialogue("Three", false, false);
    EXPECT_EQ(HearOut(), "Three");

    ASSERT_TRUE(AwaitConversation());
    EXPECT_EQ(Use<Dialogue>().CurrentConversant(), &Object("/Other"));
    Run(2.0f);
    EXPECT_EQ(PlayerState(), MovementState::Conversing);
    HearOut();
    Run(0.5f);
    EXPECT_TRUE(HasControl());
    // The replaced conversation raises no end of its own; the speaker's one end belongs to Three.
    EXPECT_EQ(ends, 1);
}

TEST_F(InteractableDialogueTest, WaitsOutAPauseAndAScreen) {
    InteractableDialogue& speaker = Speaker("_waitsWhilePlayerIsBusy: true");
    PauseManager::Instance->OpenMenu();
    speaker.StartExternalDialogue("One", true, false);
    Run(2.0f);
    EXPECT_EQ(PlayerState(), MovementState::Normal);

    // Set before the menu closes, so there is no free moment between the two obstacles in which
    // the request could start.
    Player::Instance->GetPlayerMovement()->SetMovementState(MovementState::Busy);
    PauseManager::Instance->CloseMenu();
    Run(2.0f);
    EXPECT_EQ(PlayerState(), MovementState::Busy);

    Player::Instance->GetPlayerMovement()->SetMovementState(MovementState::Normal);
    EXPECT_EQ(HearOut(), "One");
}

}  // namespace
}  // namespace quendrel
