/*
 * Drives a whole player through walking, sprinting, jumping, sliding, crouching and being taken
 * over, with key presses on simulated time. The tests watch the movement state, the velocity, the
 * events and the counting tags that block interaction, sprinting or jumping. Where a state comes
 * about by itself, they wait for it with a time limit. At the end, recorded heights of the feet
 * are compared with a free fall. The player is 1.5 m tall and placed by its middle, so feet on the
 * floor mean a y of 0.75.
 */
#include "engine/core/Clock.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/camera/CameraLook.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerGroundChecker.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

class PlayerMovementTest : public PlayerTest {
protected:
    static PlayerGameplayTags& Tags() { return *Player::Instance->GetPlayerGameplayTags(); }
    static float FieldOfView() { return Player::Instance->GetPlayerCamera()->fieldOfView; }

    template <class... Args>
    void Count(Event<Args...>& event, int& count) {
        // The handler takes no arguments, whatever the event passes. It keeps a reference to
        // count, which must outlive the raising of the event.
        event.Subscribe(this, [&count] { ++count; });
    }

    void StartSprint() {
        Hold(Key{'w'});
        Run(0.3f);
        Tap(Key::LeftShift);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Reaches(State::Sprinting));
        // Gives the field of view time to reach its sprint value.
        Run(0.5f);
    }

    /// Leaves the player standing on a ledge that ends 1 m ahead, 2 m above the floor.
    void StandOnLedge() {
        // The box reaches from z = -1 to 1 and up to y = 2; 2.75 is its top plus half the player's
        // height.
        Add("- {BoxCollider: {center: [0, 1, 0], size: [2, 2, 2]}}");
        AddPlayer("  position: [0, 2.75, 0]");
    }
};

TEST_F(PlayerMovementTest, TwoKeysAreNoFasterOrSlowerThanOneAndStepsFollowTheDistance) {
    AddPlayer();
    int steps = 0;
    Count(Movement().OnStepCycleEnded, steps);
    Hold(Key::Up);
    Run(1.0f);
    const float straight = Movement().GetRigidBodyVelocity().z;
    EXPECT_NEAR(straight, Movement().GetWalkSpeed(), 0.1f);

    Hold(Key{'d'});
    // Counts afresh, so that the first second of speeding up does not enter.
    steps = 0;
    Run(4.0f);
    const Vec3 diagonal = Movement().GetRigidBodyVelocity();
    // Two keys share one speed: 0.7071 is 1 / sqrt(2) for each axis.
    EXPECT_NEAR(diagonal.x, straight * 0.7071f, 0.02f);
    EXPECT_NEAR(diagonal.z, straight * 0.7071f, 0.02f);
    // A step takes 1.2 m. One either way is allowed for the cycle that is under way at the start
    // and at the end.
    EXPECT_NEAR(steps, straight * 4.0f / 1.2f, 1.0f);
}

TEST_F(PlayerMovementTest, EveryWayOutOfASprintRestoresTheFieldOfView) {
    // Starts far back, since each round sprints forward again.
    AddPlayer("  position: [0, 0.75, -18]");
    const float normal = FieldOfView();
    // Letting go, veering sideways, jumping and being taken over. Busy has to come last, as
    // nothing in the loop leads out of it.
    const std::vector<Action> exits{
        [this] { Hold(Key{'w'}, false); },
        [this] { Hold(Key{'a'}); },
        [this] { Tap(Key::Space); },
        [] { Movement().SetMovementState(State::Busy); },
    };
    for (const Action& exit : exits) {
        StartSprint();
        EXPECT_EQ(FieldOfView(), 70.0f);
        exit();
        Run(1.0f);
        EXPECT_NE(Movement().GetMovementState(), State::Sprinting);
        EXPECT_EQ(FieldOfView(), normal);
        // Undoes the second exit, or the next sprint would start with a sideways key held.
        Hold(Key{'a'}, false);
    }
}

TEST_F(PlayerMovementTest, AHeldSprintEndsWithItsKey) {
    AddPlayer("  PlayerMovement: {_sprintMode: Hold}");
    Hold(Key{'w'});
    Run(0.3f);
    Hold(Key::LeftShift);
    Run(1.0f);
    EXPECT_EQ(Movement().GetMovementState(), State::Sprinting);
    Hold(Key::LeftShift, false);
    EXPECT_TRUE(Reaches(State::Normal, 0.1f));
}

TEST_F(PlayerMovementTest, JumpsOnceJustPastALedgeAndReportsTheLanding) {
    StandOnLedge();
    int jumps = 0;
    std::vector<float> landings;
    Count(Movement().OnJump, jumps);
    Movement().OnLand.Subscribe(this, [&landings](float speed) { landings.push_back(speed); });

    Hold(Key{'w'});
    ASSERT_TRUE(Reaches(State::Falling));
    // The ledge is already behind the player, and the jump is still granted.
    Tap(Key::Space);
    ASSERT_TRUE(Reaches(State::Jumping, 0.1f));
    ASSERT_TRUE(Reaches(State::Falling));
    // This press comes in mid-air after the jump. It must neither jump at once nor be remembered
    // for the landing, which the 0.3 s after touching down would bring to light.
    Tap(Key::Space);
    ASSERT_TRUE(Reaches(State::Normal));
    Run(0.3f);
    EXPECT_EQ(jumps, 1);
    EXPECT_THAT(landings, testing::ElementsAre(testing::Lt(-5.0f)));
}

TEST_F(PlayerMovementTest, AJumpPressedJustBeforeLandingIsKept) {
    AddPlayer("  position: [0, 4, 0]");
    ASSERT_TRUE(RunUntil([] { return Movement().GetPlayerBottomPosition().y < 0.6f; }));
    Tap(Key::Space);
    EXPECT_TRUE(Reaches(State::Jumping, 0.2f));
}

TEST_F(PlayerMovementTest, SlidesOffGroundThatIsTooSteep) {
    Add("- {position: [0, 3, 0], rotation: [-40, 0, 0], BoxCollider: {size: [4, 0.2, 12]}}");
    AddPlayer("  position: [0, 4, 0]");
    EXPECT_TRUE(Movement().IsOnSlope);
    // The ramp counts as a slope and not as ground, so Normal is reached on the flat floor below,
    // well behind the start.
    EXPECT_FALSE(Player::Instance->GetPlayerGroundChecker()->GetIsGrounded());
    EXPECT_TRUE(Reaches(State::Normal, 5.0f));
    EXPECT_LT(Player::Instance->Position().z, -3.0f);
}

TEST_F(PlayerMovementTest, ATakeOverReleasesOnlyTheBlockThatItTook) {
    AddPlayer();
    Tags().AddTagInteractionBlocker(1);
    Movement().SetMovementState(State::Busy);
    Movement().SetMovementState(State::Conversing);
    // Still the test's own block: the conversation's is counted once time has run, and makes it 2.
    EXPECT_EQ(Tags().GetTagInteractionBlocker(), 1);

    int exits = 0;
    Count(Movement().OnExitConversingState, exits);
    Hold(Key{'w'});
    Run(0.5f);
    EXPECT_EQ(Tags().GetTagInteractionBlocker(), 2);
    EXPECT_NEAR(Player::Instance->Position().z, 0.0f, 0.001f);

    Movement()._conversingEnded = true;
    ASSERT_TRUE(Reaches(State::Normal, 0.1f));
    // Setting Normal a second time must neither release another block nor announce the exit again.
    Movement().SetMovementState(State::Normal);
    EXPECT_EQ(Tags().GetTagInteractionBlocker(), 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(PlayerMovementTest, AScenePutsThePlayerOnHoldUntilItIsGivenBack) {
    AddPlayer("  Player: {_setMovementStateBusyOnStart: true}");
    EXPECT_EQ(Movement().GetMovementState(), State::Busy);
    EXPECT_TRUE(Player::Instance->GetCameraLook()->GetShouldDisableCameraLook());

    Player::Instance->EnableMovementCameraUiInteractable();
    Run(1.0f);
    EXPECT_EQ(Movement().GetMovementState(), State::Normal);
    EXPECT_FALSE(Player::Instance->GetCameraLook()->GetShouldDisableCameraLook());
    EXPECT_EQ(Tags().GetTagInteractionBlocker(), 0);
}

TEST_F(PlayerMovementTest, CrouchesUnderABeamAndStandsUpOnlyInTheOpen) {
    // The beam hangs from 1.2 to 1.6 m over z = 1 to 3: too low for 1.5 m standing, high enough
    // for 1 m crouched.
    Add("- {BoxCollider: {center: [0, 1.4, 2], size: [4, 0.4, 2]}}");
    AddPlayer();
    const auto capsule = Player::Instance->Get<CapsuleCollider>();
    const auto walkPast = [this](float z) {
        Hold(Key{'w'});
        EXPECT_TRUE(RunUntil([z] { return Player::Instance->Position().z > z; }));
        Hold(Key{'w'}, false);
    };

    Tap(Key::LeftCtrl);
    walkPast(2.0f);
    // In the middle of the beam, both standing up and jumping are refused.
    Tap(Key::RightCtrl);
    Tap(Key::Space);
    Run(0.2f);
    EXPECT_EQ(capsule->Height(), 1.0f);
    EXPECT_NEAR(Movement().GetPlayerBottomPosition().y, 0.0f, 0.02f);
    EXPECT_EQ(Tags().GetTagSprintingBlocker(), 1);

    walkPast(3.5f);
    // Still crouched, but past the beam: the block on jumping belonged to the lack of headroom.
    EXPECT_EQ(Tags().GetTagJumpingBlocker(), 0);
    Tap(Key::LeftCtrl);
    Run(0.5f);
    EXPECT_NEAR(Movement().GetPlayerTopPosition().y, 1.5f, 0.02f);
    EXPECT_NEAR(Player::Instance->GetCameraLook()->Position().y, 1.5f, 0.02f);
}

// Seconds from the last of the highest points of the feet until they are down, as the feet went and as a free fall
// from there would go. One height a fixed step.
struct Landing {
    float measured;
    float freeFall;
};

Landing LandingOf(const std::vector<float>& heights) {
    constexpr float kLevel = 0.001f;  // Metres.
    constexpr float kDown = 0.005f;   // Metres above where the feet come to rest.
    const float top = *std::max_element(heights.begin(), heights.end());
    // Searches from the back, and base() lies one past the element found, hence the - 1. For a
    // walk off a step, this gives the last frame on the level and not the first.
    const auto peak =
        std::find_if(heights.rbegin(), heights.rend(), [&](float height) { return height > top - kLevel; }).base() - 1;
    // The last height passes this test itself, so the search finds one. It is taken as the height
    // at rest, so the record must not be empty and must run on until the feet lie still.
    const auto down = std::find_if(peak, heights.end(), [&](float height) { return height < heights.back() + kDown; });
    return {static_cast<float>(down - peak) * Clock::kFixedStep,
            std::sqrt(2.0f * (*peak - heights.back()) / -kGravity.y)};
}

TEST_F(PlayerMovementTest, ALandingIsOverWhenTheFeetMeetTheFloor) {
    // One frame to a fixed step, so that each Step adds the one height that LandingOf counts on.
    frameSeconds = Clock::kFixedStep;
    Add("- {BoxCollider: {center: [0, 0.075, 0], size: [4, 0.15, 2]}}");  // A step, 0.15 m high, that ends 1 m ahead.
    AddPlayer("  position: [0, 0.9, 0]");
    const auto fall = [this](Key key) {
        std::vector<float> heights;
        Hold(key);
        for (int step = 0; step < 90; ++step) {
            heights.push_back(Movement().GetPlayerBottomPosition().y);
            Step();
            // Space is let go after the first step; a walking key stays down throughout.
            Hold(key, key != Key::Space);
        }
        return LandingOf(heights);
    };

    // The jump comes first because it lands on the step again, while the walk leaves it.
    const Landing jump = fall(Key::Space);
    const Landing drop = fall(Key{'w'});
    EXPECT_NEAR(jump.measured, jump.freeFall, 2.0f * Clock::kFixedStep);
    EXPECT_NEAR(drop.measured, drop.freeFall, 2.0f * Clock::kFixedStep);
}

}  // namespace
}  // namespace quendrel
