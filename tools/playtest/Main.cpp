/*
 * Reads the command line and starts one of four kinds of play: single steps, the day, chaos or
 * measurements. Each subcommand has an `AddOptions` overload that binds its options to a request
 * living in `main`; parsing fills the request and then runs the subcommand's callback, which hands
 * it on. `run`, `day` and `bench` also share one `Setup`, while `chaos` takes options of its own.
 * A standard exception that gets as far as `main` ends as a message on stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <sstream>

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "playtest/FreeShop.h"
#include "playtest/Steps.h"
#include "playtest/bench/Bench.h"
#include "playtest/chaos/PlayChaos.h"
#include "playtest/day/PlayDay.h"

namespace quendrel {
namespace {

void AddOptions(CLI::App& command, Setup& setup) {
    const std::map<std::string, PlayStyle> styles{{"touch", PlayStyle::Touch}, {"desk", PlayStyle::Desk}};
    // Both entries exist here, because `expected(2)` below turns down any other number of them:
    // 1280x720 arrives as {1280, 720}.
    const auto setSize = [&setup](const std::vector<int>& size) { setup.engine.display.size = {size[0], size[1]}; };
    // One folder for each `--data`, which may be repeated. Otherwise the option would also swallow
    // the steps that follow it in `run`.
    command.add_option("--data", setup.engine.dataFolders, "A folder to search before the game's data")
        ->allow_extra_args(false);
    command.add_option("--prefs", setup.engine.preferencesFile, "The preferences file; by default none is kept");
    command.add_option("--language", setup.engine.language, "The code of a string table");
    command.add_option("--seed", setup.engine.seed, "Of everything random");
    command.add_option("--fps", setup.framesPerSecond, "Of the driven clock")->check(CLI::Range(3.0f, 1000.0f));
    command.add_option("--input", setup.style, "touch or desk")->transform(CLI::CheckedTransformer(styles));
    command.add_option_function<std::vector<int>>("--size", setSize, "Of the window, as 1280x720")
        ->expected(2)
        ->allow_extra_args(false)
        ->delimiter('x')
        ->check(CLI::Range(16, 8192));
}

struct RunRequest {
    std::string scene = kShopScene;
    bool leavesOutTheDay = false;
    bool drawsEveryFrame = false;
    // Empty, or exactly X, Z and the yaw in degrees, as `--at` enforces.
    std::vector<float> start;
    std::vector<std::string> steps;
};

void AddOptions(CLI::App& command, RunRequest& request) {
    command.add_option("--scene", request.scene, "The first scene")->capture_default_str();
    command.add_flag("--free", request.leavesOutTheDay, "Leave out the day's script, so that the player is free");
    command.add_flag("--draw", request.drawsEveryFrame, "Draw every frame, not only the screenshots");
    command.add_option("--at", request.start, "Where the player starts, as X,Z,YAW")
        ->delimiter(',')
        ->expected(3)
        ->allow_extra_args(false);
    command.add_option("steps", request.steps, "See below");
    command.footer(kStepsHelp);
}

void Run(Setup setup, const RunRequest& request) {
    // Declared before the engine and so destroyed after it: the folder lasts as long as the engine
    // may read from it.
    const TempFolder overlay;
    if (request.leavesOutTheDay) LeaveOutTheDay(overlay);
    // The order is the order of the search: first the overlay, then the folders of `--data`, and
    // the shipped data last. The overlay's files can therefore stand in for all others.
    setup.engine.dataFolders.insert(setup.engine.dataFolders.begin(), overlay.Path());
    setup.engine.dataFolders.push_back(ShippedDataFolder());
    const auto isShot = [](const std::string& step) { return step.starts_with("shot:"); };
    // Screenshots need a display that draws, even if the other frames stay undrawn. Without
    // either, the display keeps the kind that the setup gave it.
    if (request.drawsEveryFrame || std::ranges::any_of(request.steps, isShot)) {
        setup.engine.display.kind = DisplayKind::Offscreen;
    }

    Engine engine(GameTypes(), setup.engine);
    engine.Use<Renderer>().drawsEveryStep = request.drawsEveryFrame;
    engine.LoadScene(request.scene);
    // Between loading and the first step, so that no frame is played at the scene's own starting
    // place.
    if (!request.start.empty()) StartPlayerAt({{request.start[0], request.start[1]}, request.start[2]});

    Driver driver(engine, setup.style, 1.0f / setup.framesPerSecond);
    driver.Step();
    for (const std::string& step : request.steps) RunStep(driver, step);
}

void AddOptions(CLI::App& command, DayRequest& request) {
    const std::map<std::string, LadyAnswer> answers{{"accept", LadyAnswer::Accept}, {"refuse", LadyAnswer::Refuse}};
    command.add_option("--lady", request.answer, "accept or refuse")->transform(CLI::CheckedTransformer(answers));
    command.add_option("--shots", request.shotsFolder, "Draw, and save a picture of each stage and scripted moment")
        ->type_name("DIR");
    command.add_option("--draw", request.drawsEvery, "Draw every Nth frame")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
}

struct ChaosRequest {
    unsigned firstSeed = 0;
    unsigned lastSeed = 0;
    ChaosOptions options;
};

void AddOptions(CLI::App& command, ChaosRequest& request) {
    const auto setSeeds = [&request](const std::string& range) {
        std::istringstream text(range);
        const bool isRange =
            text >> request.firstSeed && text.get() == '.' && text.get() == '.' && text >> request.lastSeed;
        // A range such as 7..7 is one seed, and 9..3 is refused. The minus sign is looked for
        // separately, because reading into an unsigned number would accept -1 and wrap it round.
        // The test for the end refuses trailing text, as in 1..50x.
        if (!isRange || !text.eof() || range.find('-') != std::string::npos || request.firstSeed > request.lastSeed) {
            throw CLI::ValidationError("--seeds", "expected a range such as 1..50");
        }
    };
    command.add_option_function<std::string>("--seeds", setSeeds, "Both ends included")->type_name("A..B")->required();
    command.add_option("--data", request.options.dataFolders, "A folder to search before the game's data");
    command.add_flag("--trace", request.options.traces, "Print each stage and each hostile act");
    command.add_option("--jobs", request.options.jobs, "Seeds played at once")->check(CLI::Range(1u, 64u));
    command.add_option("--windowed", request.options.windowedEvery, "Draw every Nth seed into a window of the display")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
}

// Optional values, so that `--cups 0` can be told from no `--cups` at all. With neither set,
// `Bench` times the day.
struct BenchRequest {
    std::optional<int> days;
    std::optional<int> cups;
};

void AddOptions(CLI::App& command, BenchRequest& request) {
    CLI::Option* days = command.add_option("--days", request.days, "Instead, the memory after each of N days in a row");
    CLI::Option* cups = command.add_option("--cups", request.cups, "Instead, the frames with N cups on the floor");
    days->type_name("N")->check(CLI::PositiveNumber);
    // The exclusion works both ways, so at most one of the two is set when `Bench` chooses.
    cups->type_name("N")->check(CLI::Range(0, 800))->excludes(days);
}

void Bench(const Setup& setup, const BenchRequest& request) {
    Log::SetConsoleLevel(LogLevel::Warning);
    if (request.days) return BenchDays(setup, *request.days);
    if (request.cups) return BenchCups(setup, *request.cups);
    BenchDay(setup);
}

}  // namespace
}  // namespace quendrel

int main(int argc, char** argv) try {
    using namespace quendrel;
    CLI::App program("Plays Quendrel on a driven clock, through touches, keys and the mouse alone.");
    // Exactly one, so a single callback runs and the shared setup serves one kind of play.
    program.require_subcommand(1);

    Setup setup;
    RunRequest request;
    CLI::App& run = *program.add_subcommand("run", "Run a few steps in a scene");
    AddOptions(run, setup);
    AddOptions(run, request);
    run.callback([&] { Run(setup, request); });

    DayRequest dayRequest;
    CLI::App& day = *program.add_subcommand("day", "Play from the main menu to the thank-you note");
    AddOptions(day, setup);
    AddOptions(day, dayRequest);
    day.callback([&] {
        Log::SetConsoleLevel(LogLevel::Warning);
        const auto print = [](const std::string& line) { fmt::print("{}\n", line); };
        fmt::print("hash {:016x}\n", PlayDay(setup, dayRequest, print));
    });

    ChaosRequest chaosRequest;
    // Only `chaos` changes this, so the other subcommands return 0 once their callback ends
    // without throwing.
    int failures = 0;
    CLI::App& chaos = *program.add_subcommand("chaos", "Play one day for each seed, with hostile play in between");
    AddOptions(chaos, chaosRequest);
    chaos.callback(
        [&] { failures = PlayChaosSeeds(chaosRequest.firstSeed, chaosRequest.lastSeed, chaosRequest.options); });

    BenchRequest benchRequest;
    CLI::App& bench = *program.add_subcommand("bench", "Play the day with every frame drawn, and time it");
    AddOptions(bench, setup);
    AddOptions(bench, benchRequest);
    bench.callback([&] { Bench(setup, benchRequest); });

    // The callbacks run in here. The macro handles CLI11's own parse errors and returns their exit
    // code from `main`; other exceptions, such as `Stuck`, pass on to the handler below.
    CLI11_PARSE(program, argc, argv);
    return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
