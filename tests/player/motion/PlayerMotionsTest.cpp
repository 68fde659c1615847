/*
 * Checks single camera motions against a real player. AddRig puts an object with one mixer and one
 * motion into the scene, the player is driven by keys, axes or a direct call, and the rig's
 * position and rotation are compared with worked values. One unit of position in the data shows as
 * 0.02 m on the rig. The last test leaves the rigs aside and feeds the player's own camera with
 * extreme frame lengths.
 */
#include <limits>

#include "engine/render/Camera.h"
#include "player/motion/LandMotion.h"
#include "support/PlayerTest.h"

namespace quendrel {
namespace {

class PlayerMotionsTest : public PlayerTest {
protected:
    /// An object beside the player that just one motion moves.
    SceneObject& AddRig(const std::string& motion, const std::string& data) {
        // The data stands under None, which also serves the states without data of their own, so
        // the rig reacts whatever the player is doing.
        Add("- {name: Rig, MotionMixer: {_targetTransform: .}, " + motion +
            ": {}, MotionDataHandler: {_profile: {_motionData: [{State: None, Data: [" + data + "]}]}}}");
        Step();
        return Object("/Rig");
    }

    /// Data that holds the position at (1, 1, 0) for so long, and turns nothing.
    static std::string HeldCurves(const std::string& record, const std::string& seconds) {
        const std::string held = "[[0, 1], [" + seconds + ", 1]]";
        return "{type: GeneralMotionData, " + record + ": {_positionCurves: {_xCurve: " + held + ", _yCurve: " + held +
               ", _zCurve: []}, _rotationCurves: {_multiplier: 0}}}";
    }
};

TEST_F(PlayerMotionsTest, JumpsHeaveToAlternateSides) {
    AddPlayer();
    SceneObject& rig = AddRig("JumpMotion", HeldCurves("_jump", "2"));
    for (const float side : {1.0f, -1.0f, 1.0f}) {
        Tap(Key::Space);
        // Reads just before the 2 s curve ends, when the spring has settled. The next 2 s let the
        // rig return to zero and the player land before the next jump.
        Run(1.9f);
        EXPECT_THAT(rig.Position(), IsNear(Vec3(side, 1.0f, 0.0f) * 0.02f, 1e-4f));
        Run(2.0f);
        EXPECT_THAT(rig.Position(), IsNear(Vec3(0.0f), 1e-4f));
    }
}

TEST_F(PlayerMotionsTest, ALandingShowsAsMuchAsItWasHard) {
    AddPlayer();
    SceneObject& rig = AddRig("LandMotion", HeldCurves("_land", "2"));
    // A speed of 3 is too small to show at all, 8 gives 8 / 11 of the full 0.02 m, and from 11 up
    // the share stays at 1.
    for (const auto& [speed, share] : {std::pair{-3.0f, 0.0f}, {-8.0f, 8.0f / 11.0f}, {-20.0f, 1.0f}}) {
        rig.Get<LandMotion>()->OnFallImpact(speed);
        Run(1.9f);
        EXPECT_NEAR(rig.Position().y, 0.02f * share, 1e-4f) << speed;
    }
}

TEST_F(PlayerMotionsTest, AFallCountsUpToItsLimit) {
    AddPlayer("  position: [0, 100, 0]");
    SceneObject& rig =
        AddRig("FallMotion", "{type: GeneralMotionData, _fall: {_positionValue: 1, _rotationValue: -1}}");
    Run(2.5f);
    // Makes sure that the fall has gone past the limit: the rig stops at 10 units, 10 * 0.02 = 0.2
    // m, and at 20 degrees.
    ASSERT_LT(Movement().GetRigidBodyVelocity().y, -20.0f);
    EXPECT_NEAR(rig.Position().y, -0.2f, 1e-3f);
    EXPECT_NEAR(ToEuler(rig.Rotation()).x, 20.0f, 0.1f);
}

TEST_F(PlayerMotionsTest, TheSwayGoesAgainstTheLookUpToItsLength) {
    AddPlayer();
    SceneObject& rig = AddRig(
        "LookMotion",
        "{type: GeneralMotionData, _look: {_maxSwayLength: 2, _positionSway: [0, 1, 0], _rotationSway: [0, 5, 0]}}");
    Feed(AxisEvent{Axis::RightX, 1.0f});  // Which its binding scales to 3.
    Run(2.0f);
    // The look of 3 is cut to the length 2: -2 * 0.02 = -0.04 m, and -2 * 5 = -10 degrees, which
    // reads as 350.
    EXPECT_THAT(rig.Position(), IsNear(kRight * -0.04f, 1e-4f));
    EXPECT_NEAR(ToEuler(rig.Rotation()).y, 350.0f, 0.1f);
}

TEST_F(PlayerMotionsTest, ABobWithoutKicksOrTurnsStillChangesSidesAndComesToRest) {
    AddPlayer();
    SceneObject& rig = AddRig("BobMotion", "{type: BasicBobMotionData, _positionAmplitude: [1, 0, 0]}");
    std::string sides;
    Movement().OnStepCycleEnded.Subscribe(this, [&] { sides += rig.Position().x > 0.0f ? 'R' : 'L'; });
    Hold(Key{'w'});
    ASSERT_TRUE(RunUntil([&sides] { return sides.size() == 4; }));
    EXPECT_EQ(sides, "RLRL");
    // One error for each of the four steps, as the rig has no other motion for the bob to call on.
    EXPECT_EQ(log.Take(LogLevel::Error, "No motion of type"), 4);

    Hold(Key{'w'}, false);
    Run(3.0f);
    EXPECT_THAT(rig.Position(), IsNear(Vec3(0.0f), 1e-4f));
}

TEST_F(PlayerMotionsTest, NoFrameLosesTheCamera) {
    using Limits = std::numeric_limits<float>;
    AddPlayer();
    const SceneObject& camera = Player::Instance->GetPlayerCamera()->Object();
    Hold(Key{'w'});
    Feed(AxisEvent{Axis::RightY, 1.0f});
    // 0.001 is the longest of these for which a spring makes no sub-step, and 0.0010001 is cut
    // into 64.
    for (const float seconds :
         {0.0f, 1e-7f, 0.001f, 0.0010001f, 10.0f, -1.0f, Limits::infinity(), Limits::quiet_NaN()}) {
        frameSeconds = seconds;
        Tap(Key::Space);
        Step(5);
        EXPECT_THAT(camera.Position(), IsNear(Movement().GetPlayerTopPosition(), 1.0f)) << seconds;
        // A NaN in the camera fails these comparisons too, since it is near nothing.
        EXPECT_NEAR(glm::length(camera.Rotation()), 1.0f, 1e-3f) << seconds;
    }
}

}  // namespace
}  // namespace quendrel
