/*
 * Plays with the shop's fixtures as a player would: a test puts the player at a start place, given
 * as x, z and a yaw, lets the Driver use objects by their scene paths, and then reads doors,
 * lights, tags and hands back from the scene. The helpers shorten what comes up again: a task or
 * an item is given directly, and a swing includes the wait for the leaf. Many expectations hold at
 * set moments after a use, so the waits between steps are part of what is tested. Where a thing
 * might pass between two looks, a hook on driver.afterFrame watches it frame by frame.
 */
#include <set>

#include "engine/data/AssetLibrary.h"
#include "engine/render/Light.h"
#include "engine/ui/UiText.h"
#include "player/camera/CameraLook.h"
#include "player/interaction/InteractReceiver.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "playtest/Sight.h"
#include "playtest/day/Errands.h"
#include "shop/tasks/TaskManager.h"
#include "shop/world/CounterDoor.h"
#include "shop/world/InteractableDirt.h"
#include "shop/world/Mop.h"
#include "support/DrawnSurfaces.h"
#include "support/PooledSounds.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

using DoorState = SwingDoor::DoorState;
using StoreState = StoreManager::StoreState;

class FixturesTest : public ShopTest {
protected:
    // Goes through TaskManager::Instance, so the shop must be playing first. The task comes back
    // so that a test can ask later whether it is still on the list.
    Asset<TaskSO> GiveTask(const std::string& name) {
        const auto task = Use<AssetLibrary>().Load<TaskSO>("Tasks/" + name);
        TaskManager::Instance->AddTask(task);
        return task;
    }

    // Equips the item directly, with no pickup to walk to and no aiming. It too needs the shop to
    // be playing.
    void Hold(const std::string& item) {
        EquipableSwitcher::Instance->TryEquipNewItem(Use<AssetLibrary>().Load<EquipableItem>("items/" + item));
    }

    // The wait is long enough for a leaf to come to rest, and callers rely on that: they check
    // Opened or Closed, or the leaf's position, straight afterwards.
    static void Swing(Driver& driver, const char* leaf) {
        driver.Use(leaf);
        driver.Wait(1.2f);
    }

    // A fixture that cannot be used for the moment carries another tag, so the tag tells a resting
    // one from a ready one.
    bool IsSelectable(std::string_view path) { return Object(path).Tag() == kInteractableTag; }
};

// The shut leaf has its middle at x = -4.1. Opened from the corridor, at x = -5.6, it must go
// beyond -3.7; opened from the shop, at x = -2.4, it must go below -4.5. Either way it moves off
// from the player.
TEST_F(FixturesTest, TheStaffDoorSwingsAwayFromEitherSide) {
    Driver& driver = PlayFreeShop(StartPlace{{-5.6f, 0.2f}, 90.0f});
    Swing(driver, "/StaffDoor/BackPivot/Leaf");
    EXPECT_GT(Object("/StaffDoor/BackPivot/Leaf").Position().x, -3.7f);

    // The walk leads through the open doorway, so the next swing shuts the door from the shop and
    // the one after it opens it from there.
    driver.WalkTo({-2.4f, 0.4f});
    Swing(driver, "/StaffDoor/BackPivot/Leaf");
    EXPECT_THAT(Object("/StaffDoor/BackPivot/Leaf").Position(), IsNear(Vec3(-4.1f, 0, 0), 0.01f));
    Swing(driver, "/StaffDoor/BackPivot/Leaf");
    EXPECT_LT(Object("/StaffDoor/BackPivot/Leaf").Position().x, -4.5f);
}

TEST_F(FixturesTest, TheMopIsInSightAsSoonAsTheStaffDoorIsOpenedFromTheShop) {
    Driver& driver = PlayFreeShop(StartPlace{{-3.3f, 0.0f}, 270.0f});
    Swing(driver, "/StaffDoor/BackPivot/Leaf");
    const Sight mop(Object("/Mop"));
    // The sight lines start at the height of the camera itself, so they stay right if the player's
    // height changes.
    const float eye = Player::Instance->GetCameraLook()->Object().Position().y;
    std::vector<Vec2> hidden;
    // Nine places from -3.6 to -5.6, with three lines at each, make 27 views. The bound of -5.61
    // keeps rounding in the float steps from losing the last place.
    for (float x = -3.6f; x >= -5.61f; x -= 0.25f) {
        const float side = x > -4.3f ? 0.3f : 0.5f;  // Before the doorway and in it, and in the corridor.
        for (const float z : {-side, 0.0f, side}) {
            // Hidden places are gathered and not checked one by one, so that a failure lists them
            // together.
            if (!mop.SpotFrom({x, eye, z}, 10.0f)) hidden.emplace_back(x, z);
        }
    }
    EXPECT_THAT(hidden, testing::IsEmpty()) << "From the doorway and the first metres of the corridor";
}

// The mop lies behind the leaf opened from the shop, in the wedge between it and the wall, where nobody can walk. So
// the door must be shut, once, and from the corridor, outside its swing; shut, it must first be opened from the shop.
// Fewer would mean that the mop was in reach all along; more, that the door was shut from the shop and opened over it.
TEST_F(FixturesTest, TheBotFindsAThingBehindTheStaffDoorWithoutSwingingItToAndFro) {
    constexpr const char* kLeaf = "/StaffDoor/BackPivot/Leaf";
    for (const bool isOpen : {false, true}) {
        Driver& driver = PlayFreeShop(StartPlace{{-3.3f, 0.0f}, 270.0f});
        if (isOpen) Swing(driver, kLeaf);
        Object("/Mop").SetPosition({-4.4f, 0.66f, 1.05f});
        GiveTask("clean_floor");
        int swings = 0;
        // Counts the starts of swings. The hook keeps the last state in its own copy of was, and
        // only a change into Opening or Closing adds one. A shut door that is opened and shut
        // again passes through Opening, Opened, Closing and Closed, which makes 2; one that is
        // already open needs only Closing and Closed, which makes 1.
        driver.afterFrame = [&, was = Find<SwingDoor>(kLeaf).GetDoorState()]() mutable {
            const DoorState is = Find<SwingDoor>(kLeaf).GetDoorState();
            swings += is != was && (is == DoorState::Opening || is == DoorState::Closing);
            was = is;
        };
        Errands errands(driver);
        // The limit of 20 attempts ends the loop even if the mop never gets into the hand; the
        // check below then fails.
        for (int attempt = 0; attempt < 20 && !Mop::InHand(); ++attempt) errands.Use("/Mop");
        EXPECT_TRUE(Mop::InHand()) << (isOpen ? "open" : "shut");
        EXPECT_EQ(swings, isOpen ? 1 : 2) << (isOpen ? "open" : "shut");
        // The hook refers to swings, which ends with this round, so it must be taken off before
        // that.
        driver.afterFrame = nullptr;
    }
}

TEST_F(FixturesTest, WorkStartsOnlyWhenTheFlapIsShutFromBehind) {
    constexpr const char* kFlap = "/CounterFlap/Leaf";
    Driver& driver = PlayFreeShop(StartPlace{{-3.2f, -0.4f}, 180.0f});
    const auto task = GiveTask("go_to_counter");
    // Set by hand, so that shutting the flap from the right side can open the store.
    StoreManager::Instance->SetStoreState(StoreState::PreparingToOpen);

    // Opened and shut from the front, the flap is closed, but the player is still outside. The
    // task must outlast this, as the check further down shows.
    Swing(driver, kFlap);
    Swing(driver, kFlap);
    EXPECT_EQ(Find<CounterDoor>(kFlap).GetDoorState(), DoorState::Closed);

    Swing(driver, kFlap);
    driver.WalkTo({-3.2f, -1.4f});
    // Select only aims, without a use, so the hint can be looked at before the refused attempt to
    // close.
    driver.Select(kFlap);
    EXPECT_FALSE(Object("/Hud/ControlHints/Use").IsActive()) << "It offers to close on the player";
    Swing(driver, kFlap);
    EXPECT_EQ(Find<CounterDoor>(kFlap).GetDoorState(), DoorState::Opened) << "It must not close on the player";
    EXPECT_EQ(Find<UiText>("/Hud/Hint/Text").Text(), "Step out of the opening first.");
    EXPECT_TRUE(TaskManager::Instance->FindTask(task));

    // Behind the counter the same swing counts: it ends the task, opens the store and makes the
    // flap unusable while the store is open.
    driver.WalkTo({-2.8f, -2.4f});
    Swing(driver, kFlap);
    EXPECT_FALSE(TaskManager::Instance->FindTask(task));
    EXPECT_EQ(StoreManager::Instance->GetStoreState(), StoreState::Open);
    EXPECT_FALSE(IsSelectable(kFlap));

    // Preparing to close has to give the flap back, or the player could not get out.
    StoreManager::Instance->SetStoreState(StoreState::PreparingToClose);
    Swing(driver, kFlap);
    EXPECT_EQ(Find<CounterDoor>(kFlap).GetDoorState(), DoorState::Opened);
}

// Once it has swung open and shut again, the flap keeps the player on its side of the counter, however it crouches,
// jumps or presses along the flap.
TEST_F(FixturesTest, TheShutFlapKeepsThePlayerOnItsSide) {
    constexpr const char* kFlap = "/CounterFlap/Leaf";
    constexpr float kUnderTheFlap = -1.4f;  // z
    style = PlayStyle::Desk;
    // One start lies on each side of the flap's line at z = -1.4, and each faces the flap.
    for (const auto& [from, yaw] : {std::pair{Vec2(-3.3f, -0.6f), 180.0f}, {Vec2(-3.3f, -2.4f), 0.0f}}) {
        Driver& driver = PlayFreeShop(StartPlace{from, yaw});
        Swing(driver, kFlap);
        Swing(driver, kFlap);
        driver.gestures.Tap(Key::LeftCtrl);
        driver.Wait(0.5f);
        // Straight at the flap and slanting to either side, 4.5 seconds in all, in case the player
        // can slip past an edge.
        for (const Vec2 drive : {Vec2(0.0f, 1.0f), Vec2(0.5f, 1.0f), Vec2(-0.5f, 1.0f)}) {
            driver.gestures.Drive(drive);
            driver.Wait(1.5f);
        }
        driver.gestures.Tap(Key::LeftCtrl);
        driver.Wait(0.5f);
        driver.gestures.Tap(Key::Space);
        driver.Wait(1.0f);
        // Place() gives x and z as a Vec2, so its y is the z of the world. The two comparisons
        // agree when the player is on the side it came from: from -0.6 both must be true, from
        // -2.4 both false.
        EXPECT_EQ(driver.Place().y > kUnderTheFlap, from.y > kUnderTheFlap)
            << "From " << testing::PrintToString(from) << " to " << testing::PrintToString(driver.Place());
    }
}

// Whatever a door is, its hint says what a use of it will do next.
TEST_F(FixturesTest, EveryDoorOffersToOpenWhenShutAndToCloseWhenOpen) {
    PlayFreeShop();
    const std::vector<Ref<SwingDoor>> doors = FindAll<SwingDoor>();
    // Without a least number, a search that found no door would let the loop pass with nothing
    // checked.
    ASSERT_GE(doors.size(), 4U);
    for (const Ref<SwingDoor>& door : doors) {
        SCOPED_TRACE(PathOf(door->Object()));
        // The doors start shut, so the first use must end in Opened and the second in Closed. The
        // hint is read only once the door is at rest.
        for (const DoorState rest : {DoorState::Opened, DoorState::Closed}) {
            door->Interact();
            ASSERT_TRUE(RunUntil([&] { return door->GetDoorState() == rest; }));
            EXPECT_EQ(door->Get<InteractReceiver>()->GetControlPromptString(),
                      rest == DoorState::Opened ? "Close" : "Open");
        }
    }
}

TEST_F(FixturesTest, TheToiletRestsAfterEachUse) {
    Driver& driver = PlayFreeShop(StartPlace{{1.8f, 1.0f}, 90.0f});
    Swing(driver, "/ToiletDoor/Leaf");
    driver.Use("/ToiletLid");
    // The two looks bracket the rest: the lid is still out of use after half a second and back
    // after a whole one. The flush below is bracketed in the same way, between 4.7 and 5.2
    // seconds.
    driver.Wait(0.5f);
    EXPECT_FALSE(IsSelectable("/ToiletLid"));
    driver.Wait(0.5f);
    EXPECT_TRUE(IsSelectable("/ToiletLid"));
    EXPECT_EQ(Find<InteractReceiver>("/ToiletLid").GetControlPromptString(), "Close");
    // The lid's forward axis points almost straight up, within about 8 degrees.
    EXPECT_GT(Object("/ToiletLid/Lid").Forward().y, 0.99f);

    driver.Use("/FlushHandle");
    driver.Wait(4.7f);
    EXPECT_FALSE(IsSelectable("/FlushHandle"));
    driver.Wait(0.5f);
    EXPECT_TRUE(IsSelectable("/FlushHandle"));
}

TEST_F(FixturesTest, TheCorridorHasALightSwitchAndAHatch) {
    Driver& driver = PlayFreeShop(StartPlace{{-5.4f, 0.0f}, 90.0f});
    // The lights are on at the start, so the first press must put them out.
    for (const bool isLit : {false, true}) {
        driver.Use("/LightSwitch");
        driver.Wait(0.1f);
        EXPECT_EQ(Object("/Corridor/Lights").IsActive(), isLit);
    }
    driver.WalkTo({-7.4f, -0.2f});
    Swing(driver, "/StockHatch/Leaf");
    EXPECT_GT(Object("/StockHatch/Leaf").Position().y, 1.6f);
    EXPECT_LT(Object("/StockHatch/Leaf").Position().z, 1.0f);
}

TEST_F(FixturesTest, TheCorridorsTubeFlickersAgainOnceItIsSwitchedBackOn) {
    Driver& driver = PlayFreeShop(StartPlace{{-5.4f, 0.0f}, 90.0f});
    const Light& tube = Find<Light>("/Corridor/Lights/West");
    // The set merges equal intensities, so its size is the number of different levels seen; a
    // steady tube would give 1.
    const auto levelsInASecond = [&] {
        std::set<float> levels;
        for (int frame = 0; frame < 60; ++frame) {
            driver.Step();
            levels.insert(tube.intensity);
        }
        return levels;
    };
    EXPECT_GE(levelsInASecond().size(), 5U);

    // Two presses put the light out and on again, and the flicker has to start anew with it.
    for (int press = 0; press < 2; ++press) {
        driver.Use("/LightSwitch");
        driver.Wait(0.5f);
    }
    ASSERT_TRUE(Object("/Corridor/Lights").IsActive());
    const std::set<float> levels = levelsInASecond();
    EXPECT_GE(levels.size(), 5U);
    // A set is sorted, so its first element is the dimmest level and its last the brightest.
    EXPECT_GE(*levels.begin(), 0.6f);
    EXPECT_LE(*levels.rbegin(), 0.85f);
}

TEST_F(FixturesTest, TheSwitchAndTheHatchGiveBackTheirSourcesOnceTheirSoundsEnd) {
    Driver& driver = PlayFreeShop(StartPlace{{-5.4f, 0.0f}, 90.0f});
    // Gives sounds from the start time to end, so that hums holds what goes on by itself.
    driver.Wait(3.0f);
    const auto hums = OutOfThePool(Use<Scene>());
    std::set<std::string> heard;
    driver.afterFrame = [&] {
        const auto out = OutOfThePool(Use<Scene>());
        heard.insert(out.begin(), out.end());
    };

    // An even number of presses, and of swings below, leaves the light on and the hatch shut as
    // they were, so the sources in use can be compared with hums.
    for (int press = 0; press < 4; ++press) {
        driver.Use("/LightSwitch");
        driver.Wait(0.5f);
    }
    driver.WalkTo({-7.4f, -0.2f});
    for (int swing = 0; swing < 2; ++swing) Swing(driver, "/StockHatch/Leaf");
    driver.Wait(5.0f);
    // Shows that both sounds did take a source; otherwise the comparison below would prove
    // nothing.
    EXPECT_TRUE(heard.contains("sounds/switch") && heard.contains("sounds/hatch"));
    EXPECT_EQ(OutOfThePool(Use<Scene>()), hums);
}

TEST_F(FixturesTest, TheBinTakesACupButNotTheMop) {
    Driver& driver = PlayFreeShop(StartPlace{{-2.6f, -2.5f}, 230.0f});
    // The cup comes first, and binning it frees the hand for the mop.
    for (const auto& [item, isKept] : {std::pair{"cup", false}, {"mop", true}}) {
        Hold(item);
        driver.Use("/TrashCan");
        driver.Wait(0.5f);
        EXPECT_EQ(EquipableSwitcher::Instance->GetIsEquipped(), isKept) << item;
    }
}

TEST_F(FixturesTest, ThrowingTheMopInMidStrokeStillCleansAndFreesThePlayer) {
    Driver& driver = PlayFreeShop(StartPlace{{0.0f, 1.2f}, 180.0f});
    Object("/Dirt").SetActive(true);
    Hold("mop");
    driver.Use("/Dirt/Stain1");
    driver.Wait(0.5f);
    // Makes sure that the throw falls within the stroke: without this, a stroke that had ended or
    // never begun would go unnoticed.
    ASSERT_EQ(Player::Instance->GetPlayerMovement()->GetMovementState(), PlayerMovement::MovementState::Busy);
    driver.Drop();
    driver.Wait(2.0f);
    EXPECT_FALSE(EquipableSwitcher::Instance->GetIsEquipped());
    EXPECT_TRUE(Find<InteractableDirt>("/Dirt/Stain1").GetIsCleaned());
    EXPECT_EQ(Player::Instance->GetPlayerMovement()->GetMovementState(), PlayerMovement::MovementState::Normal);
}

}  // namespace
}  // namespace quendrel
