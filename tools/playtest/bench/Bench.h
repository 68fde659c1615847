#pragma once

#include "playtest/Setup.h"

namespace quendrel {

// Each plays in a window, or offscreen where there is no display, and prints one `name value` a line. No frame
// waits for the screen.

/// The frames, the start, the load and the memory of one day.
void BenchDay(const Setup& setup);

/// The memory in use after each of so many days in a row. Only some of their frames are drawn.
void BenchDays(const Setup& setup, int days);

/// The frames while so many cups fall to the shop's floor, all in view, and once they have come to rest.
void BenchCups(Setup setup, int cups);

}  // namespace quendrel
