/*
 * Checks who is told when colliders meet, what a sensor lists and calls, and where a pointer press
 * lands. ContactDiary is added to the objects under test and writes down each call it gets, so a
 * test can compare both the number and the order of the calls.
 */
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IPressListener.h"
#include "engine/physics/Sensor.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Entries name the other side of a contact, so the diaries of two objects can be checked against
// each other.
class ContactDiary final : public Component, public IContactListener, public IPressListener {
public:
    std::vector<std::string> entries;

private:
    void OnTriggerEnter(Collider& other) override { entries.push_back("trigger " + other.Object().Name()); }
    void OnCollisionEnter(Collider& other) override { entries.push_back("collision " + other.Object().Name()); }
    void OnPointerPressed() override { entries.emplace_back("press"); }
};

class ContactTest : public EngineTest {
protected:
    std::vector<std::string> Detected() {
        std::vector<std::string> names;
        for (const auto& object : Find<Sensor>("/Zone").Detections()) names.push_back(object->Name());
        return names;
    }
};

TEST_F(ContactTest, BothSidesHearOfAContactOnce) {
    Add(R"(
- {name: Floor, BoxCollider: {}}
- {name: Zone, position: [0, 0.5, 0], BoxCollider: {trigger: true}}
- {name: Cup, position: [0, 2, 0], CylinderCollider: {radius: 0.045, height: 0.14}, Body: {}}
)");
    auto& cup = Object("/Cup").Add<ContactDiary>();
    auto& zone = Object("/Zone").Add<ContactDiary>();
    auto& floor = Object("/Floor").Add<ContactDiary>();
    // The cup falls through the zone, whose top is at 1, and lands on the floor's top at 0.5. It
    // then goes on touching both, yet each contact may be written down once.
    Run(2.0f);
    EXPECT_THAT(cup.entries, ElementsAre("trigger Zone", "collision Floor"));
    // The floor overlaps the zone too but has no Body, and it must not be reported.
    EXPECT_THAT(zone.entries, ElementsAre("trigger Cup"));

    // The kind of contact changes under a resting cup, so the floor hears of it a second time, now
    // as a trigger.
    Find<Collider>("/Floor").SetTrigger(true);
    Run(1.0f);
    EXPECT_THAT(floor.entries, ElementsAre("collision Cup", "trigger Cup"));
}

TEST_F(ContactTest, ASensorListsBodiesInTheOrderTheyCameAndForgetsThemAtOnce) {
    Add(R"(
- {name: Late, layer: Item, position: [5, 1, 0], BoxCollider: {}, Body: {kinematic: true}}
- {name: Floor, layer: Item, BoxCollider: {}}
- {name: Sleeper, layer: Item, position: [0, 0.6, 0], BoxCollider: {size: [0.1, 0.1, 0.1]}, Body: {}}
- {name: Other layer, position: [1, 1, 0], CapsuleCollider: {}, Body: {kinematic: true}}
- {name: Zone, active: false, BoxCollider: {size: [3, 3, 3], trigger: true}, Sensor: {layers: [Item]}}
)");
    // The zone stays off while the sleeper settles, so the sensor has to find a body that is
    // already at rest.
    Run(2.0f);
    Object("/Zone").SetActive(true);
    Step(2);
    // The floor has the right layer but no Body, and the capsule has a Body but the wrong layer.
    EXPECT_THAT(Detected(), ElementsAre("Sleeper"));

    Object("/Late").SetPosition({-1.0f, 1.0f, 0.0f});
    Add("- {name: New, layer: Item, position: [0, 1, 1], CapsuleCollider: {}, Body: {kinematic: true}}");
    Step(2);
    // Late was created first but came in after the sleeper, so the order is that of arrival.
    EXPECT_THAT(Detected(), ElementsAre("Sleeper", "Late", "New"));

    // Its near side is now at -2.1 + 0.5 = -1.6, just outside the zone's edge at -1.5.
    Object("/Late").SetPosition({-2.1f, 1.0f, 0.0f});
    Step(2);
    Object("/Sleeper").Destroy();
    // No step has run since the sleeper was destroyed, so the list itself must leave it out.
    EXPECT_THAT(Detected(), ElementsAre("New"));
    Find<Collider>("/New").SetEnabled(false);
    EXPECT_THAT(Detected(), IsEmpty());
}

TEST_F(ContactTest, ASensorCallsItsListForItsTagsOnly) {
    Add(R"(
- name: Zone
  BoxCollider: {trigger: true}
  Sensor:
    tags: [Player]
    onDetected: [{target: ., call: SceneObject.SetActive, with: false}]
- {name: Crate, BoxCollider: {}, Body: {kinematic: true}}
- {name: Player, active: false, CapsuleCollider: {}, Body: {kinematic: true}}
)");
    // The crate is inside the zone without the tag. If it set off the list, the zone would switch
    // itself off here.
    Step(2);
    EXPECT_TRUE(Object("/Zone").IsActive());

    // The tag is set before the player becomes active, so it is there when the sensor first meets
    // it.
    Object("/Player").SetTag("Player");
    Object("/Player").SetActive(true);
    Step(2);
    EXPECT_FALSE(Object("/Zone").IsActive());
    EXPECT_THAT(Refusal("- {BoxCollider: {}, Sensor: {}}"), testing::HasSubstr("a trigger collider"));
}

TEST_F(ContactTest, APressReachesTheColliderUnderThePointer) {
    Add(R"(
- {name: Eye, Camera: {}}
- {name: High, position: [0, 2, 5], BoxCollider: {}}
- {name: Low, position: [0, -2, 5], BoxCollider: {}}
)");
    auto& high = Object("/High").Add<ContactDiary>();
    auto& low = Object("/Low").Add<ContactDiary>();
    // Pointer positions count up from the bottom, so this is in the upper part of the picture. A
    // flipped Y would press Low instead.
    const Vec2 above{640.0f, 610.0f};
    Use<Input>().Feed(PointerEvent{PointerPhase::Down, kMousePointer, above});
    Step(3);
    EXPECT_THAT(high.entries, ElementsAre("press"));
    EXPECT_THAT(low.entries, IsEmpty());
}

}  // namespace
}  // namespace quendrel
