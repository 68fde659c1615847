/*
 * Turns the environment and the command line into engine options, then runs one engine until the
 * game quits or a frame limit is reached. Defaults are filled in first, the parser overwrites
 * those the user names, and the finished options go to `Play`. Standard exceptions thrown on the
 * way reach the handler of `main`, which prints them and returns a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/GameWindow.h"

namespace quendrel {
namespace {

constexpr const char* kFirstScene = "MainMenu";

/// Empty for a user who has no home.
std::filesystem::path UsersPreferencesFile() {
    const std::filesystem::path file = "quendrel/preferences.json";
    // A variable that is set but empty counts as unset; otherwise the file would land below the
    // working directory.
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder) return folder / file;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".config" / file);
    return {};
}

void Play(const EngineOptions& options, std::optional<long> frameLimit) {
    using WallClock = std::chrono::steady_clock;

    Engine engine(GameTypes(), options);
    engine.LoadScene(kFirstScene);
    GameWindow& window = *engine.Use<Display>().Window();
    auto& application = engine.Use<Application>();

    // Taken after the scene has loaded, so the loading time is not part of the first frame.
    WallClock::time_point last = WallClock::now();
    // An empty limit equals no number, so the loop then ends only by quitting; a limit of 0 plays
    // no frame.
    for (long frame = 0; !application.IsQuitting() && frame != frameLimit; ++frame) {
        window.PassOnEvents(engine.Use<Input>(), application);
        const WallClock::time_point now = WallClock::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

}  // namespace
}  // namespace quendrel

int main(int argc, char** argv) try {
    using namespace quendrel;
    std::filesystem::path dataFolder = ShippedDataFolder();
    std::optional<long> frameLimit;
    EngineOptions options;
    options.preferencesFile = UsersPreferencesFile();
    options.seed = std::random_device()();
    options.display.kind = DisplayKind::Window;
    options.sound = SoundOutput::Device;

    CLI::App app("Quendrel: one night shift in a milk-tea shop.");
    app.add_option("--data", dataFolder, "The game's data folder")->type_name("DIR");
    app.add_option("--prefs", options.preferencesFile, "Where the preferences are kept")->type_name("FILE");
    // A negative limit would never equal the counter, which rises from 0.
    app.add_option("--frames", frameLimit, "Quit after so many frames")->type_name("N")->check(CLI::NonNegativeNumber);
    app.add_option("--language", options.language, "Show the texts in zh, en, de, ja, ko or ru")->type_name("CODE");
    // Returns from `main` by itself on a bad option or `--help`.
    CLI11_PARSE(app, argc, argv);
    options.dataFolders = {dataFolder};

    Play(options, frameLimit);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quendrel: {}\n", error.what());
    return EXIT_FAILURE;
}
