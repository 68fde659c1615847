#include "player/motion/Spring3D.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

/// An underdamped oscillator that starts at rest at 0, with its target at 1.
float StepResponse(const SpringSettings& spring, float time) {
    const float decay = spring.Damping / (2.0f * spring.Mass);
    const float ringing = std::sqrt(spring.Stiffness / spring.Mass - decay * decay);
    return 1.0f - std::exp(-decay * time) * (std::cos(ringing * time) + decay / ringing * std::sin(ringing * time));
}

// The scheme is of first order: its first step knows nothing of the new target, and its damping uses the velocity
// of the step before. So it lags by up to one sub-step, and errs by no more than the response can move in one:
// its steepest slope, 6.3 a second for the default settings, times the sub-step.
TEST(SpringTest, FollowsTheDampedOscillatorToWithinOneSubStep) {
    constexpr float kSteepestSlope = 6.3f;
    for (const float framesPerSecond : {30.0f, 50.0f, 60.0f, 144.0f}) {
        const float frame = 1.0f / framesPerSecond;
        const float tolerance = kSteepestSlope * frame / static_cast<float>(Spring3D::SubSteps(frame).count);
        Spring3D spring;
        spring.SetTargetValue(kRight);
        for (float time = frame; time < 2.0f; time += frame) {
            ASSERT_NEAR(spring.Evaluate(frame).x, StepResponse(SpringSettings::Default, time), tolerance)
                << time << " s at " << framesPerSecond;
        }
        EXPECT_NEAR(spring.Evaluate(frame).x, 1.0f, 1e-3f);
    }
}

TEST(SpringTest, CutsTimeIntoSubSteps) {
    const std::pair<float, int> cases[] = {{0.0167f, 1}, {0.0245f, 1},     {0.0246f, 2}, {0.033f, 2},
                                           {0.01f, 1},   {0.002f, 2},      {0.001f, 0},  {0.0010001f, 64},
                                           {0.0f, 0},    {1.0f / 3.0f, 20}};
    for (const auto& [seconds, count] : cases) EXPECT_EQ(Spring3D::SubSteps(seconds).count, count) << seconds;
}

TEST(SpringTest, AnswersZeroWhileIdleAndNeverRunsAway) {
    Spring3D spring;
    spring.SetTargetValue(kUp);
    spring.Evaluate(0.1f);
    spring.Reset();
    EXPECT_EQ(spring.Evaluate(0.1f), Vec3(0.0f));

    for (const SpringSettings settings : {SpringSettings::Default, SpringSettings{0.0f, 1e6f, 1e-6f, 100.0f}}) {
        spring.Adjust(settings);
        for (const float frame : {0.0f, 1e-7f, 0.001f, 0.0010001f, 1.0f / 3.0f, 0.02f, 1.0f / 3.0f}) {
            spring.SetTargetValue(kUp);
            EXPECT_TRUE(std::isfinite(spring.Evaluate(frame).y)) << frame;
        }
    }
}

}  // namespace
}  // namespace quendrel
