/*
 * Runs the game under scripted play and prints what it costs in time and memory. The two day
 * benchmarks start at the menu and let a bot play to the thank-you note, with their work hung on
 * the hooks before and after each frame. The cup benchmark goes straight into the shop and times
 * separate spans of waiting, each with a timer of its own. All three build their engine from the
 * same options, and the hooks refer to local variables, so they must be gone before those are.
 */
#include "playtest/bench/Bench.h"

#include <cstdio>
#include <cstdlib>

#include "app/GameTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/data/DataFiles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "playtest/FreeShop.h"
#include "playtest/bench/FrameTimer.h"
#include "playtest/bench/Process.h"
#include "playtest/day/PlayDay.h"

namespace quendrel {
namespace {

constexpr int kFramesToADrawing = 20;

constexpr StartPlace kCupWatcher{{0.0f, -0.6f}, 0.0f};
constexpr Vec3 kFirstCup{-1.15f, 0.4f, 4.6f};
constexpr int kCupsInARow = 20;
constexpr float kCupSpacing = 0.12f;
constexpr float kFallingSeconds = 1.0f;
constexpr float kSettlingSeconds = 5.0f;
constexpr float kRestingSeconds = 5.0f;

// The shipped folder goes behind the folders that the setup already names, so whatever a benchmark
// puts in front keeps its place ahead of it.
EngineOptions OptionsOf(const Setup& setup) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    EngineOptions options = setup.engine;
    options.dataFolders.push_back(ShippedDataFolder());
    options.display.kind = hasDisplay ? DisplayKind::Window : DisplayKind::Offscreen;
    options.display.vsync = false;
    options.sound = SoundOutput::Loopback;
    return options;
}

void Print(std::string_view name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
    // Flushed line by line, so that figures already measured reach a pipe or a file even if a
    // later part throws.
    std::fflush(stdout);
}

// Plays on from the scene the engine is in, with a new bot for each call. Every step has the same
// length, 1/60 s at 60 frames a second, however long it really takes. A game that was quit early
// throws, so no figures are printed for half a day.
void PlayToTheNote(Engine& engine, const Setup& setup, std::function<void()> beforeFrame,
                   std::function<void()> afterFrame) {
    DayBot bot(engine, setup.style, 1.0f / setup.framesPerSecond, LadyAnswer::Accept);
    bot.beforeFrame = std::move(beforeFrame);
    bot.afterFrame = std::move(afterFrame);
    bot.Play();
    if (!bot.HasArrived()) throw Stuck("The game quit before the thank-you note");
}

void DropCups(Scene& scene, int cups) {
    std::string objects = "[";
    for (int cup = 0; cup < cups; ++cup) {
        // The integer division starts a new row after each 20 cups. Cup 19 lies 19 * 0.12 = 2.28
        // to the right of the first, at x = 1.13, and cup 20 is back at x = -1.15, one spacing
        // nearer to zero in z, at 4.48.
        const Vec3 place = kFirstCup + Vec3(cup % kCupsInARow, 0, -(cup / kCupsInARow)) * kCupSpacing;
        objects += fmt::format("{{template: items/cup, position: [{}, {}, {}]}},", place.x, place.y, place.z);
    }
    scene.Add(DataNode::Parse(objects + "]", "the benchmark's cups"));
}

// A new timer takes its first frame for one that follows a load, so the first frame of each span
// is in neither `frames` nor `shopFrames`.
FrameTimer TimeFrames(Driver& driver, float seconds) {
    FrameTimer timer(driver.GetEngine());
    driver.beforeFrame = [&timer] { timer.BeginFrame(); };
    driver.afterFrame = [&timer] { timer.EndFrame(); };
    driver.Wait(seconds);
    // The hooks hold a reference to the local timer and must be cleared before it is handed back,
    // or the driver's next frame would call into a dead object.
    driver.beforeFrame = driver.afterFrame = nullptr;
    return timer;
}

}  // namespace

void BenchDay(const Setup& setup) {
    Engine engine(GameTypes(), OptionsOf(setup));
    engine.LoadScene(kMenuScene);
    FrameTimer timer(engine);
    const auto beginFrame = [&timer] { timer.BeginFrame(); };
    const auto endFrame = [&timer] { timer.EndFrame(); };
    PlayToTheNote(engine, setup, beginFrame, endFrame);

    Print("frame_ms_median", timer.shopFrames.Median());
    Print("frame_ms_p99", timer.shopFrames.Quantile(0.99));
    // The longest frame is taken over all scenes, while the median and the 99th percentile come
    // from the shop alone.
    Print("frame_ms_max", timer.frames.Longest());
    Print("logic_ms_mean", timer.shopLogic.Mean());
    Print("start_ms", timer.startMilliseconds);
    Print("load_ms", timer.shopLoads.Longest());
    Print("peak_mib", PeakResidentMib());
}

void BenchDays(const Setup& setup, int days) {
    Engine engine(GameTypes(), OptionsOf(setup));
    engine.Use<Renderer>().drawsEveryStep = false;
    engine.LoadScene(kMenuScene);
    for (int day = 1; day <= days; ++day) {
        // One engine lives through all the days, so memory that a day does not give back shows in
        // the figure of the next.
        PlayToTheNote(engine, setup, nullptr, [&engine] {
            engine.Use<Audio>().TakeMix();
            // Frames 20, 40, 60 and so on are drawn. The mix is taken before this return, and so
            // on the undrawn frames too.
            if (engine.Use<Clock>().Frame() % kFramesToADrawing != 0) return;
            engine.Use<Renderer>().Draw();
            engine.Use<Renderer>().Finish();
        });
        Print(fmt::format("day_{}_mib", day), ResidentMib());
    }
}

void BenchCups(Setup setup, int cups) {
    // Declared before the engine, and so destroyed after it: the folder object outlives the engine
    // that was given its path.
    const TempFolder overlay;
    LeaveOutTheDay(overlay);
    // In front of the setup's own folders. The setup came by value, so the caller's list stays as
    // it was.
    setup.engine.dataFolders.insert(setup.engine.dataFolders.begin(), overlay.Path());
    Engine engine(GameTypes(), OptionsOf(setup));
    engine.LoadScene(kShopScene);
    StartPlayerAt(kCupWatcher);
    Driver driver(engine, setup.style, 1.0f / setup.framesPerSecond);
    // The timings of this span and of the one after the fall are thrown away. They only let the
    // shop, and then the cups, settle before the next measured span begins.
    TimeFrames(driver, kSettlingSeconds);

    DropCups(engine.Use<Scene>(), cups);
    const FrameTimer falling = TimeFrames(driver, kFallingSeconds);
    TimeFrames(driver, kSettlingSeconds);
    const FrameTimer resting = TimeFrames(driver, kRestingSeconds);

    Print("falling_frame_ms_mean", falling.shopFrames.Mean());
    Print("falling_logic_ms_mean", falling.shopLogic.Mean());
    Print("frame_ms_median", resting.shopFrames.Median());
    Print("logic_ms_mean", resting.shopLogic.Mean());
}

}  // namespace quendrel
