/*
 * Checks that the fader blends its CanvasGroup in real time, even with game time nearly stopped,
 * and calls back when a fade is done.
 */
#include "engine/core/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/scenes/FaderUI.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using FaderUITest = EngineTest;

TEST_F(FaderUITest, FadesInRealTimeAndIsSwitchedOffBeforeItCallsBack) {
    Add("[{template: ui/fader}]");
    Use<Clock>().SetTimeScale(0.000005f);
    FaderUI& fader = *FaderUI::Instance;
    const auto& group = Find<CanvasGroup>("/Fader");

    std::optional<float> alphaWhenShown;
    fader.ShowUI([&] { alphaWhenShown = group.Alpha(); }, 1.0f);
    Run(0.5f);
    // Halfway through, the default ease has covered 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(group.Alpha(), 0.75f, 0.001f);
    Run(0.5f);
    EXPECT_EQ(alphaWhenShown, 1.0f);

    std::optional<bool> wasActiveWhenHidden;
    fader.HideUI([&] { wasActiveWhenHidden = fader.Object().IsActive(); }, 1.0f);
    Run(1.0f);
    EXPECT_EQ(wasActiveWhenHidden, false);

    fader.ShowUI(0.0f);
    Step();
    EXPECT_TRUE(fader.Object().IsActive());
    EXPECT_EQ(group.Alpha(), 1.0f);

    fader.HideUI(Ease::InSine, 3.0f);
    Run(1.0f);
    // A third of the way into the sine ease, alpha is cos(30 degrees) = 0.866.
    EXPECT_NEAR(group.Alpha(), 0.866f, 0.001f);
}

}  // namespace
}  // namespace quendrel
