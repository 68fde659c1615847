#pragma once

#include <chrono>

#include "engine/Engine.h"
#include "playtest/bench/Timings.h"

namespace quendrel {

/// Times the frames of an engine that has a window, each until the display has all of it. A frame decodes its
/// sound, as in the game; the mixing, which the game leaves to another thread, is done between frames.
class FrameTimer {
public:
    explicit FrameTimer(Engine& engine);

    /// Around each step of the engine.
    void BeginFrame();
    void EndFrame();

    Timings frames;      ///< In every scene, but for the last frame before a load and the first one after it.
    Timings shopFrames;  ///< Those of them that show the shop.
    Timings shopLogic;   ///< The same, less their drawing.
    Timings shopLoads;   ///< From the start of the frame that loads the shop to the end of its first.
    double startMilliseconds = 0.0;  ///< From the launch of the process to the end of the first frame.

private:
    using WallClock = std::chrono::steady_clock;

    Engine& _engine;
    std::string _scene;  ///< Of the frame that is under way.
    bool _followsLoad = true;
    WallClock::time_point _frameBegan;
    WallClock::time_point _loadBegan;
};

}  // namespace quendrel
