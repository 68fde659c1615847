/*
 * Checks sliding leaves, a swinging entrance and a hatch by letting time run and reading where
 * their parts are. Build adds the player, the sound manager and the door's own scene text.
 * YawAfter runs the engine before it reads, so the waits in a test add up and the order of calls
 * is its timeline.
 */
#include "shop/world/AutomaticSlidingDoor.h"
#include "shop/world/EntranceDoor.h"
#include "shop/world/InteractableDoorTop.h"
#include "support/HandsTest.h"

namespace quendrel {
namespace {

class DoorsTest : public HandsTest {
protected:
    void Build(const std::string& door) { AddPlayer("", "- {template: audio/sound_manager}" + door); }

    EntranceDoor& Entrance() {
        // The door is turned by 30 degrees, so its pivot reads 30 when shut and 130 when open.
        Build(R"(
- name: Door
  rotation: [0, 30, 0]
  EntranceDoor: {_doorPivot: Pivot, _openSound: sounds/entrance_chime, _timeToOpenCloseDoor: 0.5}
  children: [{name: Pivot}]
)");
        return Find<EntranceDoor>("/Door");
    }

    float YawAfter(float seconds) {
        Run(seconds);
        return ToEuler(Object("/Door/Pivot").Rotation()).y;
    }
};

TEST_F(DoorsTest, SlidingLeavesOpenFromWhereTheyAreAndCloseToFixedPlaces) {
    Build(R"(
- {name: Door, AutomaticSlidingDoor: {_leftDoor: /Left, _rightDoor: /Right, _offset: 0.5}}
- {name: Left, position: [4, 1, 0.5]}
- {name: Right, position: [4, 1, -0.5]}
)");
    const auto expectLeavesAt = [this](float z) {
        Run(1.1f);
        EXPECT_THAT(Object("/Left").Position(), IsNear(Vec3(4, 1, z), 1e-4f));
        EXPECT_THAT(Object("/Right").Position(), IsNear(Vec3(4, 1, -z), 1e-4f));
    };
    auto& door = Find<AutomaticSlidingDoor>("/Door");
    // Opening adds the offset to the present place: 0.5 + 0.5 = 1.0, and once more 1.5. Closing
    // returns to 0.5, not one offset back to 1.0.
    for (const float z : {1.0f, 1.5f}) {
        door.OpenDoor();
        expectLeavesAt(z);
    }
    door.CloseDoor();
    expectLeavesAt(0.5f);
}

TEST_F(DoorsTest, TheEntranceShutsThreeSecondsAfterItsFirstOpeningWhateverCameSince) {
    EntranceDoor& door = Entrance();
    door.OpenDoorWithCloseDoorTimer();
    EXPECT_NEAR(YawAfter(2.0f), 130.0f, 0.1f);
    door.OpenDoorWithCloseDoorTimer();
    // This is 2.9 seconds after the first opening. The next check is at 3.6, past the 3 seconds of
    // waiting and the 0.5 of swinging; a timer restarted at 2.0 would still hold the door open.
    EXPECT_NEAR(YawAfter(0.9f), 130.0f, 0.1f);
    EXPECT_NEAR(YawAfter(0.7f), 30.0f, 0.1f);
}

TEST_F(DoorsTest, TheEntranceCanBeFlungOpenAndHeldAndThenShutsAtItsOwnPace) {
    EntranceDoor& door = Entrance();
    door.SetAutoCloseDoor(false);
    door.SetTimeToOpenAndCloseDoor(0.1f);
    door.OpenDoorWithCloseDoorTimer();
    EXPECT_NEAR(YawAfter(0.15f), 130.0f, 0.1f);
    EXPECT_NEAR(YawAfter(5.0f), 130.0f, 0.1f);

    door.ResetTimeToCloseDoor();
    door.CloseDoor();
    // Halfway through the restored 0.5 seconds the yaw is near 130 - 50 = 80. At the faster 0.1 it
    // would already be shut.
    EXPECT_NEAR(YawAfter(0.25f), 80.0f, 6.0f);
    EXPECT_NEAR(YawAfter(0.3f), 30.0f, 0.1f);
}

TEST_F(DoorsTest, AHatchIgnoresUseWhileItSwingsAndLiftsAgainRatherThanCloseOnThePlayer) {
    // The hatch is turned by 180 degrees, so the leaf's offset of 1 points back and puts it at z =
    // 1.25 - 1 = 0.25.
    Build(R"(
- name: Hatch
  position: [0, 1, 1.25]
  rotation: [0, 180, 0]
  children:
    - name: Leaf
      position: [0, 0, 1]
      BoxCollider: {size: [0.4, 0.05, 0.2]}
      InteractReceiver: {}
      InteractableDoorTop: {_doorPivot: .., _disableColliderWhenInteracting: true, _debug: true}
)");
    auto& hatch = Find<InteractableDoorTop>("/Hatch/Leaf");
    hatch.Interact();
    Run(0.5f);
    hatch.Interact();
    Run(0.6f);
    ASSERT_EQ(hatch.GetDoorState(), SwingDoor::DoorState::Opened);

    // Closing meets the player and lifts the leaf again, hence two openings in the log but one
    // touch.
    hatch.Interact();
    Run(2.5f);
    EXPECT_EQ(hatch.GetDoorState(), SwingDoor::DoorState::Opened);
    EXPECT_EQ(log.Take(LogLevel::Info, "Playertriggered Player"), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "Door Opened"), 2);
}

}  // namespace
}  // namespace quendrel
