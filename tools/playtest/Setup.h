#pragma once

#include "engine/Engine.h"
#include "playtest/Gestures.h"

namespace quendrel {

/// What every subcommand lets its caller choose.
struct Setup {
    EngineOptions engine;  ///< The shipped data is searched after its folders.
    PlayStyle style = PlayStyle::Touch;
    float framesPerSecond = 60.0f;
};

}  // namespace quendrel
