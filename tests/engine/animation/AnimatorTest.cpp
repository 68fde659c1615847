/*
 * Exercises curves, animated objects, strides and head tracking, and checks the values and poses
 * that come out. The curve tests work on bare curves; the others load small objects from YAML
 * text, and those that animate let frames pass before they read the pose. Expected poses follow
 * from the keys and limits in that YAML, so the two must be changed together.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/HeadTracker.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/TypeInfo.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using AnimatorTest = EngineTest;

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    // The steep climb to 9, the slow one to 10 and the drop to -1 are shapes at which a smooth
    // curve tends to swing past its keys. The time loop starts before the first key and ends after
    // the last, so the bounds must hold there too.
    const Curve curve({{0.0f, 0.0f}, {0.1f, 9.0f}, {2.0f, 10.0f}, {3.0f, -1.0f}});
    for (const CurveKey& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    for (float time = -1.0f; time < 4.0f; time += 0.01f) {
        EXPECT_THAT(curve.Evaluate(time), testing::AllOf(testing::Ge(-1.0001f), testing::Le(10.0001f))) << time;
    }
    // Matches 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
}

TEST_F(AnimatorTest, AVectorCurveEasesEachAxisAsACurveWouldAndRefusesAKeyOutOfOrder) {
    const Reader reader{GetEngine().GetServices()};
    VectorCurve curve;
    curve.Read(DataNode::Parse("[[0, 0, 5, 1], [0.1, 9, 5, 2], [2, 10, 4, 3], [3, -1, 4, 3]]", "keys"), reader);
    // One scalar curve for each column of the keys above, so an axis that stays level must not
    // pick up the motion of another.
    const std::array axes{Curve({{0.0f, 0.0f}, {0.1f, 9.0f}, {2.0f, 10.0f}, {3.0f, -1.0f}}),
                          Curve({{0.0f, 5.0f}, {0.1f, 5.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}}),
                          Curve({{0.0f, 1.0f}, {0.1f, 2.0f}, {2.0f, 3.0f}, {3.0f, 3.0f}})};
    for (float time = -0.5f; time < 3.5f; time += 0.01f) {
        const Vec3 value = curve.Evaluate(time);
        for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(value[axis], axes[axis].Evaluate(time)) << time;
    }

    VectorCurve unkeyed;
    EXPECT_EQ(unkeyed.Evaluate(1.0f), Vec3(0.0f));
    EXPECT_THAT([&] { curve.Read(DataNode::Parse("[[1, 0, 0, 0], [0.5, 1, 1, 1]]", "keys"), reader); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("expected a later time than the last")));
    EXPECT_THAT([&] { curve.Read(DataNode::Parse("[[1, 0, 0]]", "keys"), reader); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("[time, x, y, z]")));
}

TEST_F(AnimatorTest, FollowsBoolsAndPlaysATriggerOut) {
    Add(R"(
- name: Doll
  Animator:
    graph:
      states:
        - {name: Idle, while: IsIdle}
        - {name: Walk, while: IsWalking, loop: true, tracks: [{target: Leg, rotation: [[0, 90, 0, 0]]}]}
        - {name: Hop, trigger: Jump, next: Idle, fade: 0, tracks: [{target: Leg, position: [[0, 0, 0, 0], [1, 0, 2, 0]]}]}
  children: [{name: Leg, position: [0, 1, 0]}]
)");
    auto& animator = Find<Animator>("/Doll");
    const SceneObject& leg = Object("/Doll/Leg");

    animator.SetBool("IsWalking", true);
    Run(1.5f);
    EXPECT_THAT(leg.Forward(), IsNear(-kUp, 1e-4f));

    animator.SetBool("IsWalking", false);
    animator.SetBool("IsIdle", true);
    // The trigger wins although IsIdle already holds, and Hop plays to its last key before it goes
    // on to Idle.
    animator.SetTrigger("Jump");
    Run(0.5f);
    // Half a second into Hop the track gives y = 1, and the leg itself stands at y = 1, so track
    // positions are added to the object's own.
    EXPECT_NEAR(leg.Position().y, 2.0f, 0.1f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.02f);

    Run(1.0f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(leg.Position(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, AStrideWalksAsFastAsItsObjectMovesAndTellsOfEachStep) {
    Add(R"(
- name: Doll
  Animator: {graph: {states: [{name: Idle}, {name: Walk, while: IsWalking, loop: true}]}}
  Stride: {animatedSpeed: 1, walkingBool: IsWalking, onStep: [{target: Print, call: SceneObject.SetActive, with: true}]}
  children: [{name: Print, active: false}]
)");
    int steps = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // Two metres a second for 125 frames, then 175 frames at rest, by the end of which Walk
        // must have given way to Idle.
        if (frame < 125) Object("/Doll").SetPosition(Object("/Doll").Position() + kForward * (2.0f * frameSeconds));
        Step();
        steps += Object("/Doll/Print").IsActive();
        Object("/Doll/Print").SetActive(false);
    }
    EXPECT_EQ(steps, 8);  // A little over four metres, at two steps to the metre.
    EXPECT_EQ(Find<Animator>("/Doll").StateName(), "Idle");
}

TEST_F(AnimatorTest, RefusesATrackThatLeadsNowhere) {
    EXPECT_THAT(Refusal("- Animator: {graph: {states: [{name: A, tracks: [{target: Tail}]}]}}"),
                testing::HasSubstr("test.yaml:1: Animator.graph: expected tracks whose targets"));
}

TEST_F(AnimatorTest, AHeadFollowsItsTargetAsFarAsTheNeckAllows) {
    Add(R"(
- {name: Doll, rotation: [0, 90, 0], HeadTracker: {joint: Neck, maxYaw: 45}, children: [{name: Neck}]}
- {name: Fly, position: [0, 0, -5]}
)");
    Find<HeadTracker>("/Doll").target = Object("/Fly");
    Run(3.0f);
    // The doll faces 90 degrees and the fly lies at 180, a turn of 90 that the neck cuts to 45: 90
    // + 45 = 135.
    EXPECT_NEAR(ToEuler(Object("/Doll/Neck").Rotation()).y, 135.0f, 0.1f);
}

}  // namespace
}  // namespace quendrel
