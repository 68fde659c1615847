/*
 * Plays the shop with simulated input and measures the motion laid over the player's view: the bob
 * of a walk, the dip of a landing and the drift at rest. Record steps the game and samples after
 * each frame, so its samples are one frame apart and their differences are speeds. The last test
 * calls the mixer directly to count its allocations.
 */
#include "engine/core/Clock.h"
#include "player/motion/MotionMixer.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"
#include "support/AllocationCount.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

/// The length of the shop floor lies ahead.
const StartPlace kAtTheCounter{{0.0f, -0.7f}, 0.0f};

class CameraMotionTest : public ShopTest {
protected:
    SceneObject& Motion() { return Object("/PlayerView/Motion"); }

    std::vector<Vec3> Record(Driver& driver, float seconds, const std::function<Vec3()>& sample) {
        std::vector<Vec3> samples;
        // Rounded, because a quotient such as 1.4 s by 1/60 s may come out just under 84 and lose
        // a frame.
        for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
            driver.Step();
            samples.push_back(sample());
        }
        return samples;
    }
};

TEST_F(CameraMotionTest, BobsOncePerFootstepWithoutJudderAndSettles) {
    for (const float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        Restart();
        frameSeconds = 1.0f / framesPerSecond;
        Driver& driver = PlayFreeShop(kAtTheCounter);
        driver.Wait(1.0f);
        int footsteps = 0;
        Player::Instance->GetPlayerMovement()->OnStepCycleEnded.Subscribe(this, [&footsteps] { ++footsteps; });
        driver.gestures.Drive({0.0f, 1.0f});
        // Starting right at a footstep fixes the phase: 1.4 s at 2.65 m/s is 3.71 m, enough for
        // three more steps of 1.2 m but not for four.
        driver.WaitFor("the first footstep", [&footsteps] { return footsteps == 1; });

        // Three footsteps of 1.2 m at 2.65 m/s. The camera itself is sampled, with all that moves it.
        const auto eye =
            Record(driver, 1.4f, [this] { return Object("/PlayerView/Motion/Tilt/Head/Camera").Position(); });
        int crests = 0;
        for (std::size_t frame = 1; frame + 1 < eye.size(); ++frame) {
            // Strict on one side only, so that a crest with two equal frames counts once.
            crests += eye[frame].y > eye[frame - 1].y && eye[frame].y >= eye[frame + 1].y;
            // A frame that repeated or skipped a fixed step would change the speed by the whole of it.
            const Vec3 speedChange = (eye[frame + 1] - 2.0f * eye[frame] + eye[frame - 1]) / frameSeconds;
            // The second difference over the frame time is the change of velocity between two
            // frames. A steady walk gives 0, while a frame that stood still would give about 2.65.
            ASSERT_LT(glm::length(speedChange), 0.2f) << "in frame " << frame;
        }
        EXPECT_EQ(footsteps, 4);
        EXPECT_EQ(crests, 3);

        driver.gestures.Drive(Vec2(0.0f));
        driver.Wait(1.5f);
        // All that is left is the drift, which shifts the crosshair by less than a coin's radius at arm's length.
        for (const Vec3& aim : Record(driver, 10.0f, [this] {
                 // The point 2 m ahead takes in both shift and turn. Local values leave out where
                 // the player stands.
                 return Motion().LocalPosition() + Motion().LocalRotation() * kForward * 2.0f;
             })) {
            ASSERT_THAT(aim, IsNear(kForward * 2.0f, 0.015f));
        }
    }
}

TEST_F(CameraMotionTest, DipsOnLanding) {
    Driver& driver = PlayFreeShop(kAtTheCounter);
    bool hasLanded = false;
    Player::Instance->GetPlayerMovement()->OnLand.Subscribe(this, [&hasLanded] { hasLanded = true; });
    driver.gestures.Tap(Key::Space);
    driver.WaitFor(
        "the landing", [&hasLanded] { return hasLanded; }, 2.0f);
    // Recorded from the landing on, so the take-off has no part in the minimum.
    const auto offsets = Record(driver, 0.5f, [this] { return Motion().LocalPosition(); });
    EXPECT_LT(std::ranges::min(offsets, {}, [](const Vec3& offset) { return offset.y; }).y, -0.02f);
}

TEST_F(CameraMotionTest, AMixerUpdateAllocatesNothing) {
    Driver& driver = PlayFreeShop(kAtTheCounter);
    driver.gestures.Drive({0.0f, 1.0f});
    const std::size_t atFirst = AllocationCount();
    for (int frame = 0; frame < 120; ++frame) {
        // A jump halfway through adds its motions to those of the walk.
        if (frame == 60) driver.gestures.Tap(Key::Space);
        driver.Step();
        const std::size_t before = AllocationCount();
        // An extra update, outside the Step, so that allocations elsewhere in the frame do not
        // count.
        Motion().Get<MotionMixer>()->UpdateMotions(true, Clock::kFixedStep);
        ASSERT_EQ(AllocationCount(), before) << "in frame " << frame;
    }
    // The steps in between must have allocated something; otherwise a dead counter would pass the
    // checks above.
    EXPECT_GT(AllocationCount(), atFirst) << "Allocations are not being counted";
}

}  // namespace
}  // namespace quendrel
