/*
 * Asks the navigation mesh of the shop for a path on each of several walks and checks where it
 * ends, that it keeps to the floor and that it stays clear of walls. A capsule named Walker is
 * moved along the path by hand, and its overlap with each solid collider is measured, so no
 * walking is simulated.
 */
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using WalkableMeshTest = EngineTest;

TEST_F(WalkableMeshTest, LeadsWherePeopleGoAndNoFurther) {
    Add("[{include: shop/rooms}, {include: shop/atmosphere}]");
    Object("/Hums").SetActive(false);
    // The capsule's centre is at half its height, so the walker's position is that of its feet.
    Add("[{name: Walker, layer: Character, CapsuleCollider: {center: [0, 0.9, 0], radius: 0.28, height: 1.8}}]");
    Step();
    SceneObject& walker = Object("/Walker");
    auto walls = FindAll<Collider>();
    // The walker itself has to go too, or it would be found deep inside its own collider.
    std::erase_if(walls, [&](const Ref<Collider>& wall) {
        const LayerMask stopsWalkers = Use<Layers>().CollidingWith(walker.GetLayer());
        return wall->IsTrigger() || &wall->Object() == &walker || !stopsWalkers.Contains(wall->Object().GetLayer());
    });

    // Someone as wide as a customer, anywhere on the way and just clear of the floor, touches no wall.
    const auto deepestInAWall = [&](const std::vector<Vec3>& path) {
        float deepest = 0.0f;
        for (std::size_t corner = 1; corner < path.size(); ++corner) {
            // Each leg is probed in twentieths, so a leg of 2 m is tested every 10 cm.
            for (float share = 0.0f; share <= 1.0f; share += 0.05f) {
                walker.SetPosition(Lerp(path[corner - 1], path[corner], share) + kUp * 0.05f);
                for (const Ref<Collider>& wall : walls) {
                    const auto overlap = Physics::FindPenetration(*walker.Get<Collider>(), *wall);
                    if (overlap) deepest = std::max(deepest, overlap->distance);
                }
            }
        }
        return deepest;
    };

    struct Walk {
        std::string name;
        Vec3 from;
        Vec3 to;
        // Differs from the goal where the path cannot reach it: Risa is sent to x = 0 but has to
        // stop at x = -5.9.
        Vec3 end;
        float tolerance = 0.01f;
    };
    const Vec3 counter{0.0f, 0.0f, -0.6f};
    const Walk walks[] = {
        {"out of the lift", {-9.95f, 0.0f, 0.55f}, {-6.4f, 0.0f, -0.8f}, {-6.4f, 0.0f, -0.8f}},
        {"to the counter", {5.5f, 0.0f, 10.3f}, counter, counter},
        {"home", counter, {5.8f, 0.0f, 11.3f}, {5.8f, 0.0f, 11.3f}},
        {"the lady's run", {0.0f, 0.0f, 16.5f}, {0.0f, 0.0f, 3.7f}, {0.0f, 0.0f, 3.7f}},
        {"Risa after the player", {-8.0f, 0.0f, 0.0f}, {0.0f, 0.75f, 0.0f}, {-5.9f, 0.0f, 0.0f}, 0.15f},
        {"behind the counter", counter, {-3.2f, 0.0f, -2.5f}, {-3.2f, 0.0f, -0.9f}, 0.15f},
        {"into the toilet", counter, {4.0f, 0.0f, 1.0f}, {2.8f, 0.0f, 1.0f}, 0.15f},
    };
    for (const Walk& walk : walks) {
        const std::vector<Vec3> path = Find<NavigationMesh>("/Navigation").FindPath(walk.from, walk.to);
        // Stops here on an empty path, as back() below needs at least one corner.
        ASSERT_FALSE(path.empty()) << walk.name;
        EXPECT_THAT(path.back(), IsNear(walk.end, walk.tolerance)) << walk.name;
        for (const Vec3& corner : path) EXPECT_NEAR(corner.y, 0.0f, 0.03f) << walk.name;
        EXPECT_LT(deepestInAWall(path), 0.005f) << walk.name;
    }
}

}  // namespace
}  // namespace quendrel
