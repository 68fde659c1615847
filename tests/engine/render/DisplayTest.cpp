/*
 * Checks which resolutions a display accepts and that a window without a screen fails with a clear
 * message.
 */
#include <cstdlib>

#include "engine/render/Display.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using DisplayTest = EngineTest;

TEST_F(DisplayTest, TakesEveryOfferedResolutionAndRefusesNonsenseWithAWarning) {
    for (const DisplayKind kind : {DisplayKind::None, DisplayKind::Offscreen}) {
        Display display({kind});
        ASSERT_THAT(display.Resolutions(), testing::Contains(display.CurrentResolution()));
        // The resolutions a display offers are a promise: setting one must make it the current
        // one.
        for (const Resolution& resolution : display.Resolutions()) {
            display.SetResolution({resolution.width, resolution.height});
            EXPECT_EQ(display.CurrentResolution(), resolution);
        }

        const Int2 before = display.Size();
        display.SetResolution({0, 720});
        display.SetResolution({100'000, 720});
        EXPECT_EQ(display.Size(), before);
        // Both refusals must warn, once for the zero width and once for the huge one, and leave
        // the size alone.
        EXPECT_EQ(log.Take(LogLevel::Warning, "refuses the resolution"), 2);
    }
}

TEST_F(DisplayTest, AWindowThatNobodyCouldSeeIsAnError) {
    // With these unset, SDL has no X11 or Wayland display to find and no driver forced on it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);

    EXPECT_THAT([] { Display({DisplayKind::Window}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("there is no display")));
}

}  // namespace
}  // namespace quendrel
