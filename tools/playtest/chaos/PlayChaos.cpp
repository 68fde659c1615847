/*
 * Plays whole days with a bot while a vandal interferes, and has a judge look at every frame. A
 * day may take several launches, all fed by one random sequence, until the note is reached. For a
 * range of seeds, the parent forks a child for each, which reports an exception itself and ends
 * with a status of its own; the parent reads from that status whether the seed passed, failed,
 * crashed or hung.
 */
#include "playtest/chaos/PlayChaos.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "app/GameTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "player/movement/Player.h"
#include "playtest/chaos/Mischief.h"
#include "playtest/day/DayRecord.h"
#include "playtest/day/PlayDay.h"
#include "playtest/verdict/Judge.h"

namespace quendrel {
namespace {

constexpr int kFailureExplained = 3;  // An exit status that no sanitizer uses.
constexpr unsigned kHangSeconds = 1800;
constexpr double kSecondsBetweenDrawings = 0.5;  // Of the driven clock: each drawing takes as long as a hundred frames.

/// False if the game was quit before the end.
bool PlayOneLaunch(std::uint64_t seed, Random& random, const ChaosOptions& chaos) {
    EngineOptions options;
    options.dataFolders = chaos.dataFolders;
    options.dataFolders.push_back(ShippedDataFolder());
    options.seed = seed;
    // With 10, the seeds 10, 20 and 30 get a window. Zero means none, and must be tested first
    // because the remainder by zero is undefined.
    const bool isWindowed = chaos.windowedEvery > 0 && seed % chaos.windowedEvery == 0;
    if (isWindowed) {
        options.display.kind = DisplayKind::Window;
        options.display.vsync = false;
    }
    Engine engine(GameTypes(), options);
    engine.Use<Renderer>().drawsEveryStep = false;
    DayRecord record(engine);
    engine.LoadScene(kMenuScene);

    // The style, the frame rate and the answer are drawn in this order from the shared sequence.
    // Another draw among them, or another order, would change what a given seed plays. The rate 60
    // is listed twice and comes up two times in five.
    const auto style = random.Pick<PlayStyle>({PlayStyle::Touch, PlayStyle::Desk});
    const auto framesPerSecond = random.Pick<float>({24.0f, 30.0f, 60.0f, 60.0f, 144.0f});
    DayBot bot(engine, style, 1.0f / framesPerSecond,
               random.Pick<LadyAnswer>({LadyAnswer::Accept, LadyAnswer::Refuse}));
    Mischief mischief(bot, random);
    if (chaos.traces) {
        const auto trace = [&](std::string_view what) {
            const Vec3 at = Player::Instance ? Player::Instance->Position() : Vec3(0.0f);
            fmt::print("{:7.2f} s  ({:.2f}, {:.2f}, {:.2f})  {}\n", engine.Use<Clock>().UnscaledNow(), at.x, at.y, at.z,
                       what);
        };
        trace(fmt::format("{} at {} frames a second{}", EnumName(style), framesPerSecond,
                          isWindowed ? ", drawn in a window" : ""));
        mischief.vandal.onAct = trace;
        record.onStage = [trace](DayBot::Stage stage) { trace(EnumName(stage)); };
    }

    Judge judge(engine, record);
    double nextDrawing = 0.0;
    if (isWindowed) {
        bot.beforeFrame = [&engine] {
            engine.Use<Display>().Window()->PassOnEvents(engine.Use<Input>(), engine.Use<Application>());
        };
    }
    bot.afterFrame = [&] {
        // The first frame is drawn at once, as `nextDrawing` starts at zero. After that, at 24
        // frames a second, about one frame in 12 is.
        if (const double now = engine.Use<Clock>().UnscaledNow(); isWindowed && now >= nextDrawing) {
            engine.Use<Renderer>().Draw();
            nextDrawing = now + kSecondsBetweenDrawings;
        }
        // The record takes in the frame before the judge, which was given that record, looks at
        // it. The mischief may throw, so anything placed after it would miss some frames.
        record.Observe();
        judge.AfterFrame();
        mischief.OnFrame();
    };
    bot.Play();
    if (bot.HasArrived()) judge.AtTheNote();
    return bot.HasArrived();
}

[[noreturn]] void PlayAndExit(std::uint64_t seed, const ChaosOptions& chaos) {
    // Unless it is caught, the alarm's signal kills the process after 1800 real seconds, even in
    // an endless loop, and the parent reports it as hung.
    alarm(kHangSeconds);
    int status = EXIT_SUCCESS;
    try {
        PlayChaos(seed, chaos);
    } catch (const std::exception& failure) {
        fmt::print("seed {}: {}\n", seed, failure.what());
        status = kFailureExplained;
    }
    // Exits here and does not return, since the child would otherwise run on in its copy of the
    // parent's loop and start seeds of its own.
    std::exit(status);
}

pid_t StartSeed(std::uint64_t seed, const ChaosOptions& chaos) {
    // The child gets a copy of whatever is still in the output buffer, and without this would
    // print it a second time.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) PlayAndExit(seed, chaos);
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    return child;
}

/// Prints what went wrong, if anything did, from how the seed's process ended.
bool Passed(std::uint64_t seed, int status) {
    if (WIFSIGNALED(status)) {
        fmt::print("seed {}: {} ({})\n", seed, WTERMSIG(status) == SIGALRM ? "Hung" : "Crashed",
                   strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != kFailureExplained) {
        // The status `kFailureExplained` is left out because the child has already printed the
        // reason.
        fmt::print("seed {}: Crashed (exit status {})\n", seed, WEXITSTATUS(status));
    }
    return status == 0;
}

}  // namespace

void PlayChaos(std::uint64_t seed, const ChaosOptions& chaos) {
    // Made once, outside the launches, so a relaunch goes on in the sequence and does not repeat
    // the same mischief. The game itself gets the same seed each time.
    Random random(~seed);  // Not the game's own sequence.
    while (!PlayOneLaunch(seed, random, chaos)) {
    }
}

int PlayChaosSeeds(std::uint64_t first, std::uint64_t last, const ChaosOptions& chaos) {
    Log::SetConsoleLevel(chaos.traces ? LogLevel::Warning : LogLevel::Silent);
    int passed = 0;
    int failed = 0;
    std::map<pid_t, std::uint64_t> running;
    std::uint64_t next = first;
    while (next <= last || !running.empty()) {
        // Fills the free places before it waits. With seeds 1 to 5 and two jobs, 1 and 2 start,
        // and 3 starts when either has ended. Zero jobs count as one; otherwise nothing would
        // start and the wait would fail for want of a child.
        if (next <= last && running.size() < std::max(chaos.jobs, 1u)) {
            running.emplace(StartSeed(next, chaos), next);
            ++next;
            continue;
        }
        int status = 0;
        // Takes whichever child ends first, so failures are printed in the order of ending, not of
        // the seeds.
        const pid_t child = waitpid(-1, &status, 0);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "waitpid");
        // Gives an empty handle for a process that is not in the map, which is then not counted.
        const auto seed = running.extract(child);
        if (seed) ++(Passed(seed.mapped(), status) ? passed : failed);
    }
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed;
}

}  // namespace quendrel
