#include "playtest/chaos/PlayChaos.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "app/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "player/movement/Player.h"
#include "playtest/chaos/Mischief.h"
#include "playtest/chaos/Rooms.h"
#include "playtest/day/DayRecord.h"
#include "playtest/day/PlayDay.h"
#include "shop/world/InteractablePickup_Mop.h"
#include "shop/world/Mop.h"

namespace quendrel {
namespace {

constexpr int kFailureExplained = 3;  // An exit status that no sanitizer uses.
constexpr unsigned kHangSeconds = 1800;

void MustBeInTheRooms(std::string_view who, const Vec3& point) {
    if (IsInTheRooms(point)) return;
    throw std::runtime_error(
        fmt::format("{} is outside the rooms, at ({:.2f}, {:.2f}, {:.2f})", who, point.x, point.y, point.z));
}

/// `mop` remembers the one that was last seen lying about.
void CheckWhereabouts(const Scene& scene, Ref<InteractablePickup_Mop>& mop) {
    if (!Player::Instance) return;
    MustBeInTheRooms("The player", Player::Instance->Position());
    if (Mop::InHand()) return;
    if (!mop) mop = scene.Root().GetInChildren<InteractablePickup_Mop>();
    if (!mop) throw std::runtime_error("The mop is gone");
    if (IsUsable(mop->Object())) MustBeInTheRooms("The mop", mop->Position());
}

/// False if the game was quit before the end.
bool PlayOneLaunch(std::uint64_t seed, Random& random, const ChaosOptions& chaos) {
    EngineOptions options;
    options.dataFolders = chaos.dataFolders;
    options.dataFolders.push_back(ShippedDataFolder());
    options.seed = seed;
    Engine engine(GameTypes(), options);
    DayRecord record(engine);
    engine.LoadScene(kMenuScene);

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
        trace(fmt::format("{} at {} frames a second", EnumName(style), framesPerSecond));
        mischief.vandal.onAct = trace;
        record.onStage = [trace](DayBot::Stage stage) { trace(EnumName(stage)); };
    }

    Ref<InteractablePickup_Mop> mop;
    bot.afterFrame = [&] {
        record.Observe();
        if (!record.errors.empty()) throw std::runtime_error("An error was logged: " + record.errors.front());
        CheckWhereabouts(engine.Use<Scene>(), mop);
        mischief.OnFrame();
    };
    bot.Play();
    return bot.HasArrived();
}

[[noreturn]] void PlayAndExit(std::uint64_t seed, const ChaosOptions& chaos) {
    alarm(kHangSeconds);
    int status = EXIT_SUCCESS;
    try {
        PlayChaos(seed, chaos);
    } catch (const std::exception& failure) {
        fmt::print("seed {}: {}\n", seed, failure.what());
        status = kFailureExplained;
    }
    std::exit(status);
}

bool Passes(std::uint64_t seed, const ChaosOptions& chaos) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) PlayAndExit(seed, chaos);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) throw std::system_error(errno, std::generic_category(), "fork");

    if (WIFSIGNALED(status)) {
        fmt::print("seed {}: {} ({})\n", seed, WTERMSIG(status) == SIGALRM ? "Hung" : "Crashed",
                   strsignal(WTERMSIG(status)));
    } else if (WEXITSTATUS(status) != EXIT_SUCCESS && WEXITSTATUS(status) != kFailureExplained) {
        fmt::print("seed {}: Crashed (exit status {})\n", seed, WEXITSTATUS(status));
    }
    return status == 0;
}

}  // namespace

void PlayChaos(std::uint64_t seed, const ChaosOptions& chaos) {
    Random random(~seed);  // Not the game's own sequence.
    while (!PlayOneLaunch(seed, random, chaos)) {
    }
}

int PlayChaosSeeds(std::uint64_t first, std::uint64_t last, const ChaosOptions& chaos) {
    Log::SetConsoleLevel(chaos.traces ? LogLevel::Warning : LogLevel::Silent);
    int passed = 0;
    int failed = 0;
    for (std::uint64_t seed = first; seed <= last; ++seed) ++(Passes(seed, chaos) ? passed : failed);
    fmt::print("{} passed, {} failed\n", passed, failed);
    return failed;
}

}  // namespace quendrel
