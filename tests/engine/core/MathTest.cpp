/*
 * Pins down which way Euler angles turn, in degrees, and the form in which they are read back.
 */
#include "support/EngineTest.h"

namespace quendrel {
namespace {

TEST(MathTest, PositiveXLooksDownAndPositiveYTurnsRight) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5f));
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
    // Left and up: yaw 270 is a quarter turn to the left, and pitch 315 is 45 degrees up.
    EXPECT_THAT(ToEuler(LookRotation({-1, 1, 0})), IsNear(Vec3(315, 270, 0), 1e-3f));
}

TEST(MathTest, EulerAnglesReadBackFromZeroUpToAFullTurn) {
    // In the last case, looking straight down, yaw and roll turn about one axis, so 40 and 10
    // merge into a yaw of 30 without roll.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, -30}, {350, 340, 330}},
                                           {{0, 720, 0}, {0, 0, 0}},
                                           {{90, 40, 10}, {90, 30, 0}}};
    for (const auto& [given, expected] : cases) {
        const Vec3 angles = ToEuler(FromEuler(given));
        EXPECT_LT(AngleBetween(FromEuler(angles), FromEuler(expected)), 0.01f);
        EXPECT_NEAR(angles.x, expected.x, 0.05f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(angles, Vec3(0))) && glm::all(glm::lessThan(angles, Vec3(360))));
    }
}

}  // namespace
}  // namespace quendrel
