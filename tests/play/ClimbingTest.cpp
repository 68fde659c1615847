/*
 * Drives the player straight into a piece of furniture while Space is tapped every 0.1 s for three
 * seconds, and fails if the highest point reached is not that of one jump.
 */
#include "player/movement/Player.h"
#include "support/ShopTest.h"

namespace quendrel {
namespace {

using ClimbingTest = ShopTest;

TEST_F(ClimbingTest, NoJumpEndsOnTheFurniture) {
    constexpr float kOneJump = 0.4f;
    struct Assault {
        const char* what;
        StartPlace start;
    };
    for (const auto& [what, start] : {Assault{"the bin", {{-3.3f, -2.4f}, 195.0f}},
                                      {"a stool", {{-1.6f, 1.35f}, 290.0f}},
                                      {"the wall seat", {{-3.7f, 0.8f}, 0.0f}},
                                      {"the toilet", {{3.9f, 1.0f}, 90.0f}}}) {
        Restart();
        Driver& driver = PlayFreeShop(start);
        const float standing = Player::Instance->Position().y;
        float highest = standing;
        // Sampled after every frame, so a brief climb counts even if the player has slid down
        // again by the end.
        driver.afterFrame = [&] { highest = std::max(highest, Player::Instance->Position().y); };
        driver.gestures.Drive({0.0f, 1.0f});
        for (int jump = 0; jump < 30; ++jump) {
            driver.gestures.Tap(Key::Space);
            driver.Wait(0.1f);
        }
        // A gain of 0.25 to 0.55 passes, so a player who never left the floor fails too.
        EXPECT_NEAR(highest - standing, kOneJump, 0.15f) << what;
    }
}

}  // namespace
}  // namespace quendrel
