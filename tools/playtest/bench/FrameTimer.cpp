/*
 * Measures the real time of each frame between two calls, one before the engine's step and one
 * after it, and sorts it by scene and by whether a scene was loaded. The first call notes the
 * scene and the time; the second draws the shop, waits for the renderer to finish, reads the clock
 * and only then mixes the sound, which is thus left out.
 */
#include "playtest/bench/FrameTimer.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "playtest/FreeShop.h"
#include "playtest/bench/Process.h"

namespace quendrel {
namespace {

double Milliseconds(std::chrono::duration<double, std::milli> span) { return span.count(); }

}  // namespace

FrameTimer::FrameTimer(Engine& engine) : _engine(engine) { engine.Use<Audio>().mixesEveryStep = false; }

void FrameTimer::BeginFrame() {
    _scene = _engine.Use<Scene>().Name();
    _engine.Use<Renderer>().drawsEveryStep = _scene != kShopScene;  // The shop is drawn apart, to be timed apart.
    _frameBegan = WallClock::now();
    _engine.Use<Display>().Window()->PassOnEvents(_engine.Use<Input>(), _engine.Use<Application>());
}

void FrameTimer::EndFrame() {
    // Read before the shop is drawn, so that `shopLogic` holds the step alone and `shopFrames` the
    // step and the drawing.
    const WallClock::time_point stepped = WallClock::now();
    const bool isShop = _scene == kShopScene;
    const bool hasLoaded = _engine.Use<Scene>().Name() != _scene;
    auto& renderer = _engine.Use<Renderer>();
    if (isShop && !hasLoaded) renderer.Draw();
    renderer.Finish();
    const WallClock::time_point shown = WallClock::now();

    // Zero stands for not yet set, so only the first frame writes it.
    if (startMilliseconds == 0.0) startMilliseconds = MillisecondsSinceLaunch();
    auto& audio = _engine.Use<Audio>();
    audio.Mix(_engine.Use<Clock>().UnscaledDelta());
    audio.TakeMix();

    // If frame 7 loads the shop, it only sets `_loadBegan`. Frame 8 adds the time from the start
    // of 7 to the end of 8 to `shopLoads`, and frame 9 is the first to count as an ordinary frame.
    const bool followsLoad = std::exchange(_followsLoad, hasLoaded);
    if (hasLoaded) {
        _loadBegan = _frameBegan;
    } else if (followsLoad) {
        if (isShop) shopLoads.Add(Milliseconds(shown - _loadBegan));
    } else {
        frames.Add(Milliseconds(shown - _frameBegan));
        if (!isShop) return;
        shopFrames.Add(Milliseconds(shown - _frameBegan));
        shopLogic.Add(Milliseconds(stepped - _frameBegan));
    }
}

}  // namespace quendrel
