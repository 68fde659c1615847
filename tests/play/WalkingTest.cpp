/*
 * Plays the shop through a Driver, which walks, looks and uses things by gestures, and checks how
 * the player moves. The tests with a parameter run once by touch and once at the desk; the others
 * cover one style, such as sprinting and jumping by key. Most of them start from a StartPlace
 * given to PlayFreeShop and then read the player's place or height. TakeOverAt serves the last
 * test, which lets the game seize the player in the middle of a jump.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/ui/Ui.h"
#include "player/camera/CameraLook.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/PauseManager.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

using testing::HasSubstr;

// The place is (x, z), and a heading of 0 looks along +z, away from the counter.
constexpr StartPlace kBeforeTheCounter{{0.0f, -0.5f}, 0.0f};
constexpr Vec2 kAhead{0.0f, 1.0f};

class WalkingTest : public ShopTest {
protected:
    static bool IsTakenOver() { return Player::Instance->GetPlayerMovement()->IsTakenOver(); }

    struct Moment {
        const char* name;
        float seconds;  ///< After the jump. Without a jump, negative.
    };
    // The last moment is the control: the same take-over with both feet on the floor.
    static constexpr std::array kMoments{Moment{"rising", 0.1f}, Moment{"at the top", 0.3f},
                                         Moment{"coming down", 0.5f}, Moment{"on the ground", -1.0f}};

    /// Jumps, and uses the thing at the moment. Answers how high above the floor the feet were during the take-over
    /// at most, and from 0.8 s into it until its end.
    std::pair<float, float> TakeOverAt(Driver& driver, std::string_view thing, const Moment& moment) {
        // Near enough for the thing to stay under the crosshair while the view rises and falls.
        driver.Approach(thing);
        const Vec3 there = driver.Find(thing)->Position();
        const Vec2 place = driver.Place();
        const Vec2 towards = Vec2(there.x, there.z) - place;
        // Stops half a metre short of the thing. From 2 m away the factor is 1 - 0.5 / 2 = 0.75,
        // so the driver walks 1.5 m of the way.
        if (glm::length(towards) > 0.6f) driver.WalkTo(place + towards * (1.0f - 0.5f / glm::length(towards)));
        driver.Select(thing);
        // Taken before the jump, while the player still stands, as all heights below are measured
        // from it.
        const float floor = Player::Instance->Position().y;
        if (moment.seconds >= 0.0f) {
            driver.gestures.Tap(Key::Space);
            driver.Wait(moment.seconds);
        }
        // Makes sure that the case is the one intended: in the air after a jump, on the floor
        // without one.
        EXPECT_EQ(Player::Instance->Position().y - floor > 0.1f, moment.seconds >= 0.0f) << moment.name;
        driver.Use();
        driver.WaitFor("the take-over", IsTakenOver, 0.1f);

        float highest = 0.0f;
        float settled = 0.0f;
        for (float time = 0.0f; IsTakenOver() && time < 3.0f; time += frameSeconds) {
            driver.Step();
            const float height = Player::Instance->Position().y - floor;
            highest = std::max(highest, height);
            // By now the player must be down. The absolute value also catches one that has sunk
            // into the floor, which the highest point would not show.
            if (time > 0.8f) settled = std::max(settled, std::abs(height));
        }
        return {highest, settled};
    }
};

class WalkingStyleTest : public ShopTest, public testing::WithParamInterface<PlayStyle> {
protected:
    // Chosen in the constructor, so that it is in place before a test body calls PlayFreeShop.
    WalkingStyleTest() { style = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Both, WalkingStyleTest, testing::Values(PlayStyle::Touch, PlayStyle::Desk),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(WalkingStyleTest, FindsItsWayRoundTheFurnitureAndLooksWhereItIsTold) {
    Driver& driver = PlayFreeShop(kBeforeTheCounter);
    for (const Vec2 place : {Vec2(-2.6f, 3.1f), Vec2(2.0f, 0.9f), Vec2(-3.5f, -0.5f)}) {
        driver.WalkTo(place);
        EXPECT_THAT(driver.Place(), IsNear(place, 0.3f));
    }
    const Vec3 point(0.0f, 2.3f, -3.8f);
    driver.LookAt(point);
    const SceneObject& view = Player::Instance->GetCameraLook()->Object();
    EXPECT_LT(AngleBetween(view.Forward(), point - view.Position()), 0.5f);
}

TEST_P(WalkingStyleTest, WallsAndTheEntranceStopThePlayer) {
    Driver& driver = PlayFreeShop(StartPlace{{0.0f, 2.0f}, 0.0f});
    driver.gestures.Drive(kAhead);
    driver.Wait(3.0f);
    // The entrance stops the player short of z = 5, although the drive goes on for the full three
    // seconds.
    EXPECT_THAT(driver.Place().y, testing::AllOf(testing::Gt(4.4f), testing::Lt(4.85f)));
    // Pushing on at a slant slides the player along the front into the corner. The bounds below
    // then prove that neither wall gave way.
    driver.gestures.Drive({1.0f, 1.0f});
    driver.Wait(4.0f);
    EXPECT_THAT(driver.Place(), IsNear(Vec2(3.0f, 5.0f), 1.0f));
    EXPECT_LT(driver.Place().x, 2.75f);
    EXPECT_LT(driver.Place().y, 4.75f);
}

TEST_P(WalkingStyleTest, PauseHoldsThePlayerUntilTheGameIsResumed) {
    Driver& driver = PlayFreeShop(kBeforeTheCounter);
    // The drive is not ended before the pause, so standing still afterwards is the work of the
    // pause and not of a missing input.
    driver.gestures.Drive(kAhead);
    driver.Wait(0.5f);
    driver.Pause();
    ASSERT_TRUE(PauseManager::Instance->GetIsMenuOpened());
    const Vec2 place = driver.Place();
    driver.Wait(2.0f);
    EXPECT_THAT(driver.Place(), IsNear(place, 0.001f));

    driver.Press("/Menus/Pause/Entries/Play");
    // Throws Stuck if the player cannot get there, and so proves that control has come back.
    driver.WalkTo({0.0f, 3.0f});
}

TEST_P(WalkingStyleTest, OpensDoorsOnItsWayToTakeACupAndDropsIt) {
    Driver& driver = PlayFreeShop(StartPlace{{-8.0f, 0.0f}, 90.0f});
    for (const char* thing : {"/StaffDoor", "/CounterFlap", "/CupBox"}) {
        driver.Use(thing);
        driver.Wait(1.0f);
    }
    EXPECT_TRUE(EquipableSwitcher::Instance->GetIsEquipped());
    driver.Drop();
    EXPECT_FALSE(EquipableSwitcher::Instance->GetIsEquipped());
}

TEST_F(WalkingTest, TwoFingersWalkAndLookAtOnce) {
    Driver& driver = PlayFreeShop(kBeforeTheCounter);
    Vec2 finger = Use<Ui>().ScreenFrame().Centre();
    driver.gestures.Drive(kAhead);
    driver.gestures.Feed(PointerEvent{PointerPhase::Down, Gestures::kRightThumb, finger});
    // The finger covers 45 * 10 = 450 units while the other thumb drives on, which turns the view
    // by 90 degrees. The player therefore walks a curve, about a quarter of a circle: 1.2 m to the
    // side and 1.1 m ahead.
    for (int frame = 0; frame < 45; ++frame) {
        finger.x += 10.0f;
        driver.gestures.Feed(PointerEvent{PointerPhase::Move, Gestures::kRightThumb, finger});
        driver.Step();
    }
    EXPECT_NEAR(Player::Instance->GetCameraLook()->GetRotationX(), 90.0f, 0.01f);
    EXPECT_THAT(driver.Place(), IsNear(Vec2(1.2f, 0.6f), 0.25f));
}

TEST_F(WalkingTest, WalksSprintsAndJumpsAlikeAtAnyFrameRate) {
    style = PlayStyle::Desk;
    // Answers the metres walked in 1.5 s, those sprinted in 0.5 s and the height of a jump. Each
    // rate gets a fresh game, so that all of them start from the same place.
    const auto measure = [this](float framesPerSecond) {
        Restart();
        frameSeconds = 1.0f / framesPerSecond;
        Driver& driver = PlayFreeShop(kBeforeTheCounter);
        const auto cover = [&driver](float seconds) {
            const Vec2 from = driver.Place();
            driver.Wait(seconds);
            return glm::distance(from, driver.Place());
        };

        driver.gestures.Drive(kAhead);
        const float walked = cover(1.5f);
        driver.gestures.Drive(Vec2(0.0f));
        // The walk has used up about 4 m of the room in front of the counter. Turning back leaves
        // space for the sprint, which the entrance would otherwise cut short.
        driver.LookAt({0.0f, 1.5f, -3.0f});
        driver.gestures.Drive(kAhead);
        // A sixth of a second is a whole number of frames at each rate: 5 at 30, 10 at 60 and 24
        // at 144. Otherwise rounding to frames would distort the comparison.
        driver.Wait(1.0f / 6.0f);
        driver.gestures.Tap(Key::LeftShift);
        driver.Wait(1.0f / 6.0f);
        const float sprinted = cover(0.5f);
        driver.gestures.Drive(Vec2(0.0f));
        driver.Wait(0.5f);

        const float standing = Player::Instance->Position().y;
        float highest = standing;
        driver.gestures.Tap(Key::Space);
        // Long enough for the whole jump, so that the check below finds the player on the floor
        // again.
        for (float time = 0.0f; time < 1.5f; time += frameSeconds) {
            driver.Step();
            highest = std::max(highest, Player::Instance->Position().y);
        }
        EXPECT_NEAR(Player::Instance->Position().y, standing, 0.01f);
        return Vec3(walked, sprinted, highest - standing);
    };

    const Vec3 usual = measure(60.0f);
    EXPECT_THAT(usual, IsNear(Vec3(2.65f * 1.5f, 3.9f * 0.5f, 0.39f), 0.05f));
    for (const float framesPerSecond : {30.0f, 144.0f}) {
        // Divides component by component, so each measure has to stay within 2 % of its value at
        // 60 frames.
        const Vec3 ratio = measure(framesPerSecond) / usual;
        for (int index = 0; index < 3; ++index) EXPECT_NEAR(ratio[index], 1.0f, 0.02f) << framesPerSecond;
    }
}

TEST_F(WalkingTest, TheDriverSaysWhereItIsStuck) {
    Driver& driver = PlayFreeShop(kBeforeTheCounter);
    EXPECT_THAT(
        [&] {
            // The goal lies at the counter, out of reach. The message must name both this goal and
            // the place where the player still stands, z = -0.50.
            driver.WalkTo({0.0f, -1.4f}, 1.0f);
        },
        testing::ThrowsMessage<Stuck>(
            testing::AllOf(HasSubstr("walking to (0, -1.4) (there is no way)"), HasSubstr("-0.50)"))));
}

TEST_F(WalkingTest, ATakeOverInMidJumpLetsThePlayerDownAndHoldsItOnTheFloor) {
    constexpr float kTopOfAJump = 0.39f;
    style = PlayStyle::Desk;
    Driver& driver = PlayFreeShop();
    for (const Moment& moment : kMoments) {
        const auto [highest, settled] = TakeOverAt(driver, "/Risa", moment);
        EXPECT_LT(highest, kTopOfAJump + 0.02f) << "Talking, " << moment.name;
        EXPECT_LT(settled, 0.005f) << "Talking, " << moment.name;
        // The talk has to be played to its end, as the player is not released before that.
        Converse(driver);
        driver.WaitFor("control", [] { return !IsTakenOver(); });
        driver.LookAt(Object("/Risa").Position() + Vec3(0.0f, 3.0f, 0.0f));  // To speak to her again, as a player does.
    }

    Restart();
    Driver& cleaner = PlayFreeShop(StartPlace{{0.0f, 1.2f}, 180.0f});
    Object("/Dirt").SetActive(true);
    EquipableSwitcher::Instance->TryEquipNewItem(Use<AssetLibrary>().Load<EquipableItem>("items/mop"));
    // Three stains take the first three moments, all of them in the air. The names count from 1,
    // so stain 0 is /Dirt/Stain1.
    for (int stain = 0; stain < 3; ++stain) {
        const Moment& moment = kMoments.at(stain);
        const auto [highest, settled] = TakeOverAt(cleaner, fmt::format("/Dirt/Stain{}", stain + 1), moment);
        EXPECT_LT(highest, kTopOfAJump + 0.02f) << "Mopping, " << moment.name;
        EXPECT_LT(settled, 0.005f) << "Mopping, " << moment.name;
    }
}

}  // namespace
}  // namespace quendrel
