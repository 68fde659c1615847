/*
 * Plays a scale spring and a rotation spring on one feedback player, gives them their target a
 * frame later, and checks the size of the swing and the exact return to rest.
 */
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/SpringRotation.h"
#include "engine/feedback/SpringScale.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using SpringEffectTest = EngineTest;

TEST_F(SpringEffectTest, SwingsATargetGivenAfterPlayingAndLeavesItAsItWas) {
    Add(R"(
- name: Box
  scale: [2, 2, 2]
  rotation: [0, 40, 0]
  children:
    - {name: Feedback, FeedbackPlayer: {}, SpringScale: {amount: [0, 0.25, 0]}, SpringRotation: {amount: [0, 0, 10]}}
)");
    SceneObject& box = Object("/Box");
    const Pose rest = box.LocalPose();
    Find<FeedbackPlayer>("/Box/Feedback").Play();
    Step();
    for (const auto& spring : FindAll<SpringEffect>()) spring->SetTarget(box);

    float tallest = 0.0f;
    float widestAngle = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        tallest = std::max(tallest, box.LocalScale().y);
        widestAngle = std::max(widestAngle, AngleBetween(box.LocalRotation(), rest.rotation));
    }
    // The amount is a share of the resting scale: 2 + 2 * 0.25 = 2.5.
    EXPECT_NEAR(tallest, 2.5f, 0.03f);
    EXPECT_NEAR(widestAngle, 10.0f, 0.6f);

    Find<FeedbackPlayer>("/Box/Feedback").Play();
    frameSeconds = 0.3f;
    Run(2.0f);
    // Exact equality: a swing that merely faded close to the rest pose would fail here.
    EXPECT_EQ(box.LocalScale(), rest.scale);
    EXPECT_EQ(box.LocalRotation(), rest.rotation);
    EXPECT_EQ(Object("/Box/Feedback").LocalScale(), Vec3(1.0f));
}

}  // namespace
}  // namespace quendrel
