/*
 * Casts rays and spheres along Z at known shapes and compares the hits with distances worked out
 * by hand, then checks what a cast skips and which way a penetration points. Scene changes are
 * followed by a cast without a step between them, so queries must see them at once.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using CastTest = EngineTest;

TEST_F(CastTest, FindsEachShapeWhereItIs) {
    struct Case {
        std::string object;
        float radius;
        float distance;
        Vec3 normal;
    };
    // The shapes stand around Z = 5. The scaled box has its centre at 5.5 and half a depth of 1,
    // which gives 4.5. For the capsule, the upper cap's centre is 0.6 below the path and the two
    // radii add up to 1, so the sphere stops sqrt(1 - 0.36) = 0.8 before it, at 4.2. The last box
    // has its corners swapped and must still be found, at 6.
    const Case cases[] = {
        {"BoxCollider: {center: [0, 0, 0.25]}, scale: [1, 1, 2]", 0.0f, 4.5f, -kForward},
        {"BoxCollider: {size: [1, 1, 9]}, rotation: [0, 90, 0]", 0.2f, 4.3f, -kForward},
        {"CylinderCollider: {center: [0.3, 0, 0]}", 0.0f, 4.6f, {-0.6f, 0.0f, -0.8f}},
        {"CylinderCollider: {height: 0.008}, rotation: [90, 0, 0]", 0.0f, 4.996f, -kForward},
        {"CapsuleCollider: {center: [0, -1.1, 0], height: 2}", 0.5f, 4.2f, {0.0f, 0.6f, -0.8f}},
        {"BlockCollider: {boxes: [[[-1, -1, 3], [1, 1, 4]], [[1, 1, 2], [-1, -1, 1]]]}", 0.0f, 6.0f, -kForward},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.object);
        Use<Scene>().Clear();
        Add("- {position: [0, 0, 5], " + each.object + "}");
        // The direction has a length of 3, which must not change the distance reported.
        const auto hit = Use<Physics>().CastSphere({}, each.radius, kForward * 3.0f, INFINITY);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, each.distance, 0.001f);
        EXPECT_THAT(hit->normal, IsNear(each.normal, 0.01f));
        // The sphere's centre at the hit, moved one radius against the normal, is the point of
        // contact.
        EXPECT_THAT(hit->point, IsNear(kForward * each.distance - each.normal * each.radius, 0.005f));
        EXPECT_FALSE(Use<Physics>().CastSphere({}, each.radius, kForward, each.distance - 0.01f));
    }
}

TEST_F(CastTest, HeedsMasksTriggersAndWhatHasJustMovedOrChangedLayer) {
    // The ray starts inside Around and passes through the trigger Zone; neither may count as a
    // hit. The hinge's offset of 1 and the door's of -1 cancel out, which puts the door across the
    // ray.
    Add(R"(
- {name: Around, BoxCollider: {}}
- {name: Zone, position: [0, 0, 2], BoxCollider: {trigger: true}}
- name: Hinge
  position: [1, 0, 4]
  children: [{name: Door, layer: Interactable, position: [-1, 0, 0], BoxCollider: {size: [2, 2, 0.1]}}]
- {name: Wall, position: [0, 0, 8], BoxCollider: {}}
)");
    const auto firstHit = [this](LayerMask layers = LayerMask::All()) {
        const auto hit = Use<Physics>().CastRay({}, kForward, 10.0f, layers);
        return hit ? hit->collider->Object().Name() : "nothing";
    };
    EXPECT_EQ(firstHit(), "Door");
    EXPECT_EQ(firstHit(~LayerMask::Of(Object("/Hinge/Door").GetLayer())), "Wall");
    Object("/Hinge").SetRotation(AngleAxis(90.0f, kUp));
    EXPECT_EQ(firstHit(), "Wall");
    Object("/Hinge").SetRotation(AngleAxis(0.0f, kUp));
    // Taken while the door is still on its old layer, so the same mask must let the door through
    // before the change and find it after.
    const LayerMask notInteractable = ~LayerMask::Of(Object("/Hinge/Door").GetLayer());
    EXPECT_EQ(firstHit(notInteractable), "Wall");
    Object("/Hinge/Door").SetLayer(Object("/Wall").GetLayer());
    EXPECT_EQ(firstHit(notInteractable), "Door");
    Object("/Hinge/Door").SetActive(false);
    Find<Collider>("/Wall").SetEnabled(false);
    EXPECT_EQ(firstHit(), "nothing");
}

TEST_F(CastTest, PenetrationLeadsOutOnTheNearSide) {
    Add(R"(
- {name: Wall, position: [0, 0, 1.05], BoxCollider: {size: [8, 3, 0.1]}}
- {name: Cup, position: [0, 0, 1], rotation: [0, 90, 0], CylinderCollider: {radius: 0.045, height: 0.14}}
)");
    const auto way = Physics::FindPenetration(Find<Collider>("/Cup"), Find<Collider>("/Wall"));
    ASSERT_TRUE(way);
    // The cup's centre lies on the wall's near face, at 1.05 - 0.05 = 1, so the short way out is
    // one radius back.
    EXPECT_THAT(way->direction * way->distance, IsNear(Vec3(0.0f, 0.0f, -0.045f), 0.002f));

    // The cup now reaches 0.95 + 0.045 = 0.995, which is 5 mm short of the wall.
    Object("/Cup").SetPosition({0.0f, 0.0f, 0.95f});
    EXPECT_FALSE(Physics::FindPenetration(Find<Collider>("/Cup"), Find<Collider>("/Wall")));
}

}  // namespace
}  // namespace quendrel
