/*
 * Sends an agent through a small hall and checks its path, speed, arrival and stopping. The
 * fixture builds the hall once for each test; the tests then set a target or a point and step the
 * engine until the agent reports that it has arrived.
 */
#include "engine/navigation/PathAgent.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

class PathAgentTest : public EngineTest {
protected:
    /// A roofed hall with a table in the middle, a door that doesn't count, and everything beyond Z = 8 cut off.
    PathAgentTest() {
        Add(R"(
- BlockCollider: {boxes: [[[-4, -0.2, -6], [4, 0, 12]], [[-4, 2.5, -6], [4, 2.7, 12]]]}
- {position: [0, 0.375, 0], CylinderCollider: {radius: 1, height: 0.75}}
- {layer: Interactable, position: [0, 1, 3], BoxCollider: {size: [8, 2, 0.05]}}
- NavigationMesh: {rules: {cutOut: [[[-4, -1, 8], [4, 1, 9]]]}}
- {name: Walker, position: [0, 0, -5], rotation: [0, 90, 0], PathAgent: {}}
- {name: Goal, position: [0, 0.75, 5]}
)");
    }

    PathAgent& Agent() { return Find<PathAgent>("/Walker"); }
    bool Arrives() {
        return RunUntil([this] { return Agent().HasReachedDestination(); }, 30.0f);
    }
};

TEST_F(PathAgentTest, WalksAroundFurnitureAtAnySpeedAndStopsShortOfItsTarget) {
    for (const float speed : {1.0f, 20.0f}) {
        Object("/Walker").SetPosition({0.0f, 0.0f, -5.0f});
        Agent().maxSpeed = speed;
        Agent().SetTarget(Object("/Goal"));
        EXPECT_TRUE(Agent().IsWaitingForPath());
        // While the path is still awaited, the remaining distance must not look like an arrival,
        // or the loop below would end at once.
        EXPECT_GT(Agent().RemainingDistance(), Agent().endReachedDistance);

        Vec3 before = Agent().Position();
        const auto hasArrived = [&] {
            const Vec3 at = Agent().Position();
            // The table stands at the origin with a radius of 1, so this keeps the agent's centre
            // more than 0.1 clear of its edge.
            EXPECT_GT(glm::length(at), 1.1f);
            EXPECT_NEAR(at.y, 0.0f, 0.001f);
            EXPECT_LT(at.z, 5.0f);
            EXPECT_LE(glm::distance(at, before), speed * frameSeconds * 1.001f);
            before = at;
            return Agent().RemainingDistance() <= Agent().endReachedDistance;
        };
        // The straight way is 10 m, and the rest is for the detour: 10.75 s at speed 1, 0.775 s at
        // speed 20.
        ASSERT_TRUE(RunUntil(hasArrived, 10.5f / speed + 0.25f));
        EXPECT_THAT(Agent().Position(), IsNear(Vec3(0.0f, 0.0f, 5.0f), 0.101f));
        EXPECT_LT(AngleBetween(Object("/Walker").Forward(), kForward), 20.0f);
    }

    Run(0.2f);
    const Quat turned = AngleAxis(180.0f, kUp);
    // Once it has arrived, the agent must leave a rotation set from outside alone.
    Object("/Walker").SetRotation(turned);
    Run(0.5f);
    EXPECT_EQ(Agent().Rotation(), turned);
}

TEST_F(PathAgentTest, FollowsAMovingTargetAtADistanceAndAsFarAsItCan) {
    Agent().endReachedDistance = 2.0f;
    Agent().SetTarget(Object("/Goal"));
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(glm::distance(Agent().Position(), Vec3(0.0f, 0.0f, 5.0f)), 2.0f, 0.02f);

    Object("/Goal").SetPosition({3.0f, 0.0f, 11.0f});
    // One step lets the agent notice the move; until then it could still report the old arrival.
    Step();
    ASSERT_TRUE(Arrives());
    // The goal lies at Z = 11, beyond the cut at 8, so the nearest reachable point is straight
    // before it.
    EXPECT_THAT(Agent().Position(), IsNear(Vec3(3.0f, 0.0f, 8.0f), 0.15f));
}

TEST_F(PathAgentTest, StopsWhereItIsWithoutATargetAndCanGoOnToAPoint) {
    Agent().SetTarget(Object("/Goal"));
    Run(0.5f);
    const Vec3 stop = Agent().Position();
    Agent().SetTarget(nullptr);
    Run(0.2f);
    EXPECT_EQ(Agent().Position(), stop);
    EXPECT_FALSE(Agent().IsWaitingForPath());
    // Standing still without a target doesn't count as having arrived.
    EXPECT_FALSE(Agent().HasReachedDestination());

    Agent().SetDestination({2.0f, 0.0f, -5.0f});
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(Agent().Position(), IsNear(Vec3(2.0f, 0.0f, -5.0f), 0.101f));
}

}  // namespace
}  // namespace quendrel
