/*
 * Drops, throws and pushes rigid bodies and checks where they end up, how fast they move and when
 * they fall asleep. Most tests call AddRoom first, put bodies in with Spawn and step the engine.
 * Expected positions follow from the sizes in the shape strings: a cup standing on the floor has
 * its centre at half its height, 0.07.
 */
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

constexpr const char* kCup = "CylinderCollider: {radius: 0.045, height: 0.14}, Body: {mass: 0.1}";
constexpr const char* kCoin = "CylinderCollider: {radius: 0.03, height: 0.008}, Body: {mass: 0.01}";
constexpr const char* kWalker = "CapsuleCollider: {radius: 0.28, height: 1.5, friction: 0}";

class BodyTest : public EngineTest {
protected:
    /// 4 m square and 3 m high inside. Its floor has a seam at X = 0.
    void AddRoom() {
        Add(R"(
- name: Room
  BlockCollider:
    boxes:
      - [[-2.1, -0.1, -2.1], [0, 0, 2.1]]
      - [[0, -0.1, -2.1], [2.1, 0, 2.1]]
      - [[-2.1, 3, -2.1], [2.1, 3.1, 2.1]]
      - [[-2.1, 0, -2.1], [-2, 3, 2.1]]
      - [[2, 0, -2.1], [2.1, 3, 2.1]]
      - [[-2, 0, -2.1], [2, 3, -2]]
      - [[-2, 0, 2], [2, 3, 2.1]]
)");
    }

    // The components are pasted into one YAML line. The reference returned is the last entry of
    // FindAll, which relies on new bodies being listed last.
    Body& Spawn(const std::string& components, const Vec3& at) {
        Add(fmt::format("- {{position: [{}, {}, {}], {}}}", at.x, at.y, at.z, components));
        return *FindAll<Body>().back();
    }

    bool AllSleep() {
        return std::ranges::all_of(FindAll<Body>(), [](const Ref<Body>& body) { return body->IsAsleep(); });
    }

    Vec3 RandomVector() {
        auto& random = Use<Random>();
        return Vec3{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    }
};

TEST_F(BodyTest, AThrownCupComesToRestInTheRoom) {
    AddRoom();
    // Stretching the random vector by 1.3 before the clamp puts about 23 of 100 draws on each axis
    // exactly at the limit, so many cups start against a wall, the floor or the ceiling.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // As near as 1 cm to a wall, and so already partly in it.
        Body& cup = Spawn(
            kCup, Vec3(0.0f, 1.5f, 0.0f) + glm::clamp(RandomVector() * 1.3f, -1.0f, 1.0f) * Vec3(1.99f, 1.49f, 1.99f));
        cup.Object().SetRotation(FromEuler(RandomVector() * 180.0f));
        // 100 N on 0.1 kg for a single step of 0.02 s would give 20 m/s.
        cup.AddForce(Normalized(RandomVector()) * 100.0f);

        ASSERT_TRUE(RunUntil([&] { return cup.IsAsleep(); }, 30.0f)) << attempt;
        const auto overlap = Physics::FindPenetration(*cup.Get<Collider>(), Find<Collider>("/Room"));
        ASSERT_LT(overlap.value_or(Penetration()).distance, 0.004f) << attempt;
        // Both ways of resting fit in 0.03 to 0.09: a standing cup has its centre at 0.07, a lying
        // one at 0.045.
        ASSERT_NEAR(cup.Position().y, 0.06f, 0.03f) << attempt;
        ASSERT_LT(std::max(std::abs(cup.Position().x), std::abs(cup.Position().z)), 2.0f) << attempt;
        cup.Object().Destroy();
    }
}

TEST_F(BodyTest, ACupSetDownStandsUntilWhatItStandsOnGoes) {
    AddRoom();
    Add("- {name: Shelf, position: [1, 0.95, 0], BoxCollider: {size: [0.5, 0.1, 0.5]}}");
    // The shelf's top is at 0.95 + 0.05 = 1, so the cup starts 1 cm above it and comes to rest at
    // 1.07.
    Body& cup = Spawn(kCup, {1.0f, 1.08f, 0.0f});
    Run(1.0f);
    EXPECT_TRUE(cup.IsAsleep());
    EXPECT_THAT(cup.Position(), IsNear(Vec3(1.0f, 1.07f, 0.0f), 0.002f));
    EXPECT_LT(AngleBetween(cup.Object().Up(), kUp), 0.5f);

    // The cup is asleep by now, so losing its support has to wake it.
    Object("/Shelf").SetActive(false);
    Run(1.5f);
    EXPECT_LT(cup.Position().y, 0.08f);
}

TEST_F(BodyTest, AColumnOfCoinsSettlesTheSameWayInEveryRun) {
    const auto drop = [this] {
        // Both runs must start from a fresh engine, or the coins of the first would still be there
        // in the second.
        Restart();
        AddRoom();
        for (int coin = 1; coin <= 9; ++coin) Spawn(kCoin, {1.0f, 0.1f * static_cast<float>(coin), 0.0f});
        EXPECT_TRUE(RunUntil([this] { return AllSleep(); }, 4.0f));
        std::vector<Vec3> positions;
        for (const Ref<Body>& coin : FindAll<Body>()) positions.push_back(coin->Position());
        return positions;
    };
    const std::vector<Vec3> first = drop();
    EXPECT_THAT(first, testing::Each(IsNear(Vec3(1.0f, 0.03f, 0.0f), 0.2f)));
    // Compared without tolerance: the same start must give the very same floats.
    EXPECT_EQ(drop(), first);
}

TEST_F(BodyTest, AWalkerGlidesOverSeamsAndStopsAtWalls) {
    AddRoom();
    frameSeconds = 0.02f;
    Body& walker = Spawn(kWalker + std::string(", Body: {freezeRotation: true}"), {-1.5f, 0.75f, 0.0f});
    for (int step = 0; step < 100; ++step) {
        // Set anew before each step, since the wall takes the velocity away.
        walker.SetVelocity({2.6f, 0.0f, 0.0f});
        Step();
        // Each step covers 2.6 * 0.02 = 0.052 m. The wall at X = 2 stops the centre one radius
        // earlier, at 1.72, which is reached in the 62nd step.
        const float expected = std::min(-1.5f + 0.052f * static_cast<float>(step + 1), 1.72f);
        ASSERT_THAT(walker.Position(), IsNear(Vec3(expected, 0.75f, 0.0f), 0.008f)) << step;
    }

    // The capsule shrinks about its centre at 0.75, which leaves its foot 0.25 above the floor, so
    // it must drop to 0.5.
    walker.Get<CapsuleCollider>()->SetHeight(1.0f);
    Run(1.0f);
    EXPECT_NEAR(walker.Position().y, 0.5f, 0.005f);
}

TEST_F(BodyTest, ForcesLastOneStepAndTeleportsKeepTheVelocity) {
    frameSeconds = 0.02f;
    Body& body = Spawn("BoxCollider: {center: [0, 1, 0]}, Body: {mass: 0.1, gravity: false}", {});
    // Going off and on again must leave a body that still takes forces.
    body.Object().SetActive(false);
    body.Object().SetActive(true);
    body.AddForce({100.0f, 0.0f, 0.0f});
    Step(2);
    // 100 / 0.1 * 0.02 = 20 after one step. Had the force lasted for both, it would be 40.
    EXPECT_THAT(body.Velocity(), IsNear(Vec3(20.0f, 0.0f, 0.0f), 0.001f));

    body.Object().SetPosition({0.0f, 5.0f, 0.0f});
    body.AddVelocity({-10.0f, 0.0f, 0.0f});
    Step();
    // The velocity outlives the teleport: (20 - 10) * 0.02 = 0.2 m from the new place.
    EXPECT_THAT(body.Position(), IsNear(Vec3(0.2f, 5.0f, 0.0f), 0.001f));

    body.SetKinematic(true);
    Step(5);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0.2f, 5.0f, 0.0f), 0.001f));
}

TEST_F(BodyTest, AnInterpolatedBodyMovesEvenlyThroughShortFramesWhileItIsTurned) {
    frameSeconds = 1.0f / 144.0f;
    Body& walker =
        Spawn(kWalker + std::string(", Body: {gravity: false, freezeRotation: true, interpolate: true}"), {});
    walker.SetVelocity({1.44f, 0.0f, 0.0f});
    Step(6);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = walker.Position().x;
        // Turning the object each frame must not disturb the interpolation of its position.
        walker.Object().SetRotation(AngleAxis(static_cast<float>(frame), kUp));
        Step();
        // 1.44 / 144 = 0.01 m in each frame. Without interpolation, physics steps longer than a
        // frame would show as pauses and jumps.
        ASSERT_NEAR(walker.Position().x - before, 0.01f, 0.0001f) << frame;
    }
}

TEST_F(BodyTest, PassesThroughTheLayersThatItsOwnDoesNotMeet) {
    // The sample has no collider; it is there to supply the value of the Thrown layer.
    Add("- {name: Ledge, layer: Player, BoxCollider: {}}\n- {name: Sample, layer: Thrown}");
    Body& cup = Spawn(kCup, {0.0f, 0.6f, 0.0f});
    Run(1.0f);
    // The ledge is a unit cube with its top at 0.5, and 0.5 + 0.07 = 0.57.
    EXPECT_NEAR(cup.Position().y, 0.57f, 0.002f);

    cup.Object().SetLayer(Object("/Sample").GetLayer());
    Run(1.0f);
    EXPECT_LT(cup.Position().y, -1.0f);
}

}  // namespace
}  // namespace quendrel
