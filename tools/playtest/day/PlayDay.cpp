/*
 * Sets up an engine, a record, a bot and a judge, lets the bot play from the menu, and either
 * throws or returns the hash. The checks of each frame run in the bot's `afterFrame`; the last
 * ones follow once `Play` returns.
 */
#include "playtest/day/PlayDay.h"

#include "app/GameTypes.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "playtest/day/Album.h"
#include "playtest/day/DayRecord.h"
#include "playtest/verdict/Judge.h"

namespace quendrel {

std::uint64_t PlayDay(Setup setup, const DayRequest& request, const std::function<void(const std::string&)>& report) {
    setup.engine.dataFolders.push_back(ShippedDataFolder());
    if (request.drawsEvery > 0 || !request.shotsFolder.empty()) setup.engine.display.kind = DisplayKind::Offscreen;
    Engine engine(GameTypes(), setup.engine);
    engine.Use<Renderer>().drawsEveryStep = false;
    const Clock& clock = engine.Use<Clock>();

    // Made before the menu loads, so that what the loading logs counts too.
    DayRecord record(engine);
    record.onStage = [&](DayBot::Stage stage) {
        report(fmt::format("{:6.1f} s  {}", clock.UnscaledNow(), EnumName(stage)));
    };
    engine.LoadScene(kMenuScene);

    DayBot bot(engine, setup.style, 1.0f / setup.framesPerSecond, request.answer);
    Judge judge(engine, record, request.answer);
    std::optional<Album> album;
    if (!request.shotsFolder.empty()) album.emplace(bot, request.shotsFolder);
    bot.afterFrame = [&] {
        // The record must look first, since the judge reads what it has just noted.
        record.Observe();
        judge.AfterFrame();
        if (album) album->Observe();
        // With 0 the first test spares the division; with 30 it draws at frames 30, 60 and so on.
        if (request.drawsEvery > 0 && clock.Frame() % request.drawsEvery == 0) engine.Use<Renderer>().Draw();
    };
    bot.Play();

    if (!bot.HasArrived()) throw Stuck("The game quit before the thank-you note");
    report(fmt::format("{:6.1f} s  The thank-you note, with {} in the register", clock.UnscaledNow(), record.cash));
    for (const std::string& stumble : bot.Stumbles()) report("Needed another try: " + stumble);
    judge.AtTheNote();
    // Compared exactly, with no tolerance: 10 against 10.01 fails.
    if (record.cash != record.ordered) {
        throw std::runtime_error(
            fmt::format("The register holds {}, but the orders came to {}", record.cash, record.ordered));
    }
    return record.Hash();
}

}  // namespace quendrel
