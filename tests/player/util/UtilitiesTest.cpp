/*
 * Pins the edge cases of the small helpers: angles that wrap, lines without length, rounding ties,
 * turned boxes and delayed calls. The mathematics is tested on plain values. The coroutine tests
 * need an engine, because their calls are made as frames go by and belong to a component or a
 * scene.
 */
#include "player/movement/PlayerGameplayTags.h"
#include "player/util/CoroutineUtils.h"
#include "player/util/GameUtils.h"
#include "player/util/MathExtensions.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

TEST(GameUtilsTest, AnglesAndClosestPointsAtTheirEdges) {
    using namespace GameUtils;
    EXPECT_EQ(ClampAngle(370.0f, -89.0f, 89.0f), 10.0f);
    // -450 is first wrapped to -90 and then clamped.
    EXPECT_EQ(ClampAngle(-450.0f, -89.0f, 89.0f), -89.0f);
    EXPECT_EQ(ConvertToSignedAngle(180.0f), 180.0f);
    EXPECT_EQ(ConvertToSignedAngle(180.5f), -179.5f);

    const Vec3 point(5.0f, 1.0f, 0.0f);
    // The line ends at its second point, so 5 is cut to 1. The ray below has no end, reaches
    // behind its origin too, and does not depend on the length of its direction.
    EXPECT_EQ(GetClosestPointOnLine(point, Vec3(0.0f), kRight), kRight);
    EXPECT_EQ(GetClosestPointOnLine(point, kUp, kUp), kUp);
    EXPECT_EQ(GetClosestPointOnRay(point, Vec3(0.0f), -2.0f * kRight), 5.0f * kRight);
    EXPECT_EQ(GetClosestPointOnRay(point, kUp, Vec3(0.0f)), kUp);
}

TEST(MathExtensionsTest, RoundsTiesToEvenAndTurnsBoxes) {
    using namespace MathExtensions;
    const Vec3 rounded = Round({0.125f, 0.375f, -0.001f}, 2);
    EXPECT_EQ(rounded, Vec3(0.12f, 0.38f, 0.0f));
    // Needed beside the comparison above, for which -0 equals 0.
    EXPECT_FALSE(std::signbit(rounded.z));

    const Bounds plank{{1.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 1.0f}};
    EXPECT_TRUE(IsPointInsideRotatedBounds(plank, AngleAxis(90.0f, kUp), Vec3(0.0f), {1.0f, 0.0f, 1.9f}));
    // Unturned, the plank reaches from x = -1 to 3 and would hold this point. Turned about its own
    // centre, it reaches from 0.5 to 1.5.
    EXPECT_FALSE(IsPointInsideRotatedBounds(plank, AngleAxis(90.0f, kUp), Vec3(0.0f), {2.9f, 0.0f, 0.0f}));
}

using CoroutineUtilsTest = EngineTest;

TEST_F(CoroutineUtilsTest, TheStartingFrameCountsTowardsADelay) {
    Add("- {name: Owner, PlayerGameplayTags: {}}");
    frameSeconds = 0.25f;
    Step();
    Component& owner = Find<PlayerGameplayTags>("/Owner");
    std::string calls;
    const auto note = [&calls](char letter) { calls += letter; };
    EXPECT_FALSE(CoroutineUtils::InvokeDelayed(owner, note, 'a', 0.0009f));
    CoroutineUtils::InvokeDelayed(owner, note, 'd', 0.5f);
    CoroutineUtils::InvokeNextFrame(owner, note, 'n');
    CoroutineUtils::InvokeLooped(owner, std::bind_front(note, 'l'), 0.3f);
    RoutineHandle stopped = CoroutineUtils::InvokeNextFrame(owner, note, 'x');
    CoroutineUtils::StopCoroutine(owner, stopped);
    for (int frame = 0; frame < 3; ++frame) {
        note('|');
        Step();
    }
    // The bars part the frames. The delay of 0.0009 s and the loop's first call run at once, n
    // comes in the first frame, and d after two frames of 0.25 s. The stopped x is missing.
    EXPECT_EQ(calls, "al|nl|d|");
}

TEST_F(CoroutineUtilsTest, TheGlobalRunnerIsSharedAndGoesWithItsScene) {
    int calls = 0;
    const auto invoke = [&] {
        CoroutineUtils::InvokeDelayedGlobal(
            GetEngine().GetServices(), [&] { ++calls; }, 0.1f);
    };
    invoke();
    invoke();
    EXPECT_EQ(FindAll<CoroutineUtils::GlobalSceneComponent>().size(), 1U);
    // Drops the runner with its two waiting calls, so that just the third, on a new runner, is
    // counted.
    Use<Scene>().Clear();
    invoke();
    Run(0.3f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace quendrel
