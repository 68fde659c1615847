#pragma once

#include "engine/input/Input.h"

union SDL_Event;

namespace quendrel {

/// Feeds `input` what one of SDL's events means to it, if anything, and opens gamepads as they are plugged in.
/// `windowSize` is in the units that SDL reports the mouse in, `pixelSize` in those that are drawn.
void FeedSdlEvent(Input& input, const SDL_Event& event, Int2 windowSize, Int2 pixelSize);

}  // namespace quendrel
