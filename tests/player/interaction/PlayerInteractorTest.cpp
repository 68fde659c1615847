/*
 * Aims the player at a small set of objects and checks which one is selected, what prompts the hud
 * shows, and which calls the objects receive. Small recorders on the objects write each call as a
 * letter, so one string comparison covers both number and order. The layout is built around an eye
 * at height 1.5 that looks along +z. Most checks let some time run first, since prompts, presses
 * and hints follow their own timing. The last tests cover the hud's hint text and crosshair on
 * their own.
 */
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/ui/CanvasGroup.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

/// Writes down what it is asked: h for a hover, u for an unhover and i for an interaction.
class Diary final : public Component, public IInteractable {
public:
    void Interact() override { calls += 'i'; }
    void Hover() override { calls += 'h'; }
    void Unhover() override { calls += 'u'; }
    bool GetAnyInteractableAction() override { return hasAction; }

    std::string calls;
    // Set to false, the object reports that it has no control to offer, which is what the shy
    // receiver reacts to.
    bool hasAction = true;
};

class PlayerInteractorTest : public HandsTest {
protected:
    // The unnamed trigger plate at z = 0.7 stands in front of the eye in these tests and must not
    // block the aim. The curtain at z = 1 is solid and starts inactive.
    void SetUp() override {
        AddPlayer("", R"(
- {name: Left, position: [-0.5, 1.5, 2], BoxCollider: {}, InteractReceiver: {_interactPromptString: Left, _controlPromptString: Push}}
- {name: Right, position: [0.5, 1.5, 2], BoxCollider: {}, InteractReceiver: {_interactPromptString: Right, _interactiveObjects: [/Linked]}}
- {name: Shy, position: [2, 1.5, 0], BoxCollider: {}, InteractReceiver: {_doNotShowInteractPromptIfNoControlPrompts: true}}
- {name: Linked, position: [0, 1.5, -3], BoxCollider: {}, InteractReceiver: {}}  # just out of reach
- {name: Curtain, active: false, position: [0, 1.5, 1], BoxCollider: {size: [2, 2, 0.1]}}
- {position: [0, 1.5, 0.7], BoxCollider: {size: [2, 2, 0.1], trigger: true}}
)");
        for (const char* path : {"/Left", "/Right", "/Shy", "/Linked"}) Object(path).Add<Diary>();
        Interactor().ResetInteractable();
        AimAt(Object("/Left").Position());
        // Clearing comes last, because selecting Left writes an h. Without it the first test would
        // not find a bare u.
        Find<Diary>("/Left").calls = Find<Diary>("/Right").calls = Find<Diary>("/Linked").calls = "";
    }

    static PlayerInteractor& Interactor() { return *Player::Instance->GetPlayerInteractor(); }
    const std::string& Calls(std::string_view path) { return Find<Diary>(path).calls; }
};

TEST_F(PlayerInteractorTest, ThePromptPassesFromObjectToObjectWithoutBlinking) {
    EXPECT_EQ(Prompt(), "Left");
    EXPECT_EQ(ControlHint(), "Push");
    TurnTo(Object("/Right").Position());
    // The wait must run out: had the prompt been empty at any check within the half second, it
    // would have returned true.
    EXPECT_FALSE(RunUntil([&] { return Prompt().empty(); }, 0.5f));
    EXPECT_EQ(Prompt(), "Right");
    EXPECT_EQ(Calls("/Left"), "u");

    // Two hides are pending when the show comes.
    Player::Instance->GetPlayerGameplayTags()->AddTagInteractionBlocker(2);
    // The tag is a count: 2 - 1 leaves 1, so the step still runs blocked and the selection is
    // dropped. The next -1 reaches 0, soon enough that the prompt is never seen empty.
    Player::Instance->GetPlayerGameplayTags()->AddTagInteractionBlocker(-1);
    Step();
    EXPECT_FALSE(Interactor().GetSelectedInteractable());
    Player::Instance->GetPlayerGameplayTags()->AddTagInteractionBlocker(-1);
    EXPECT_FALSE(RunUntil([&] { return Prompt().empty(); }, 0.5f));
}

TEST_F(PlayerInteractorTest, NothingIsSelectedBehindAnObstacleOrOutOfReach) {
    Object("/Curtain").SetActive(true);
    Run(0.2f);
    EXPECT_EQ(Prompt() + ControlHint(), "");
    // Linked is 3 away and cannot be selected, whereas Left and Right, a little over 2 away, can.
    AimAt(Object("/Linked").Position());
    EXPECT_FALSE(Interactor().GetSelectedInteractable());
}

TEST_F(PlayerInteractorTest, ThePromptsGoWithASelectionThatIsDestroyedOrReset) {
    Interactor().ResetInteractable();
    // Without its tag the object cannot be selected again after the reset, so it hears a single
    // unhover and the prompts fade for good.
    Object("/Left").SetTag(kUntagged);
    Run(0.3f);
    EXPECT_EQ(Calls("/Left"), "u");
    EXPECT_EQ(Prompt() + ControlHint(), "");

    AimAt(Object("/Right").Position());
    Object("/Right").Destroy();
    Run(0.2f);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(PlayerInteractorTest, PressesAreSpacedReachLinkedObjectsAndWaitOutAPause) {
    AimAt(Object("/Right").Position());
    PressUse();
    // Directly after the first press this one is dropped; after another quarter of a second a
    // press counts again, hence two i. Linked hears the hover and both presses through Right's
    // list, although it is out of reach itself.
    PressUse();
    Run(0.25f);
    PressUse();
    EXPECT_EQ(Calls("/Right"), "hii");
    EXPECT_EQ(Calls("/Linked"), "hii");

    Run(0.3f);
    PauseManager::Instance->OpenMenu();
    // Pressed under the open menu, this does nothing. The press 0.4 s after closing is dropped as
    // well, and the one about 0.6 s after closing gets through.
    PressUse();
    PauseManager::Instance->CloseMenu();
    Run(0.4f);
    PressUse();
    EXPECT_EQ(Calls("/Right"), "hii");
    Run(0.2f);
    PressUse();
    EXPECT_EQ(Calls("/Right"), "hiii");
}

// Whoever the eye is inside of is not drawn, and hides nothing: the crosshair finds what is seen behind them.
TEST_F(PlayerInteractorTest, APersonTooNearTheEyeToBeDrawnIsPointedThrough) {
    Add(R"(
- name: Person
  layer: Character
  CapsuleCollider: {center: [0, 0.85, 0], radius: 0.24, height: 1.7}
  InteractReceiver: {_interactPromptString: Person}
  children: [{name: Body, Model: {parts: [{box: [0.4, 1.6, 0.3], at: [0, 0.8, 0]}]}}]
)");
    const Vec3 eye = Player::Instance->GetPlayerCamera()->Position();
    const Vec3 towards = Normalized(Object("/Left").Position() - eye);
    // At 0.3 m the capsule of radius 0.24 lies right across the line of sight, yet Left behind it
    // is selected. At 1 m the person is drawn and selected. The return to 0.3 m checks that the
    // change also works backwards.
    for (const auto& [apart, isSeen] : {std::pair{0.3f, false}, {1.0f, true}, {0.3f, false}}) {
        Object("/Person").SetPosition(Vec3(eye.x, 0.0f, eye.z) + towards * apart);
        Run(1.1f);
        EXPECT_EQ(Find<Model>("/Person/Body").IsEnabled(), isSeen) << apart << " m from the eye";
        EXPECT_EQ(Prompt(), isSeen ? "Person" : "Left") << apart << " m from the eye";
    }
}

TEST_F(PlayerInteractorTest, AShyObjectWithNothingToOfferIsUsedButNotAnnounced) {
    Find<Diary>("/Shy").hasAction = false;
    AimAt(Object("/Shy").Position());
    PressUse();
    // The press arrives without a hover before it, so a shy object with nothing to offer is
    // skipped for the announcement but not for use.
    EXPECT_EQ(Calls("/Shy"), "i");
    EXPECT_EQ(Prompt(), "");
}

using PlayerUITest = HandsTest;

TEST_F(PlayerUITest, ASecondHintRestartsTheTiming) {
    AddPlayer();
    PlayerUI& hud = *Player::Instance->GetPlayerUI();
    hud.SetAndShowHintTextBriefly("First", 2.0f);
    Run(0.5f);
    hud.SetAndShowHintTextBriefly("Second", 2.0f);
    // This is 2.45 s after the first hint, whose 2 s are over, and 1.95 s after the second. Full
    // opacity shows that the first hint's timer no longer acts on the text.
    Run(1.95f);
    EXPECT_EQ(Hint(), "Second");
    EXPECT_EQ(Find<CanvasGroup>("/Hud/Hint").Alpha(), 1.0f);
    Run(1.1f);
    EXPECT_EQ(Hint(), "");
}

TEST_F(PlayerUITest, TheCrosshairIsHiddenForAConversation) {
    AddPlayer();
    const SceneObject& crosshair = Object("/Hud/Crosshair");
    PlayerMovement& movement = *Player::Instance->GetPlayerMovement();
    movement.EnterConversingState();
    Run(0.1f);
    EXPECT_FALSE(crosshair.IsActive());
    // Even within a conversation the crosshair can be brought back with P and hidden again with O.
    PressKey('p');
    EXPECT_TRUE(crosshair.IsActive());
    PressKey('o');
    EXPECT_FALSE(crosshair.IsActive());

    movement._conversingEnded = true;
    Run(1.1f);
    EXPECT_TRUE(crosshair.IsActive());
    EXPECT_EQ(crosshair.Get<CanvasGroup>()->Alpha(), 1.0f);
}

}  // namespace
}  // namespace quendrel
