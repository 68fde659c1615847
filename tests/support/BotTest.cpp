/*
 * Creates and drives the day's bot; PlayTo compares stages by order, so one already passed counts
 * as reached.
 */
#include "support/BotTest.h"

#include "playtest/day/PlayDay.h"

namespace quendrel {

DayBot& BotTest::NewBot(LadyAnswer answer) {
    if (!_bot) GetEngine().LoadScene(kMenuScene);
    return _bot.emplace(GetEngine(), style, frameSeconds, answer);
}

DayBot& BotTest::PlayTo(Stage stage) {
    DayBot& bot = _bot ? *_bot : NewBot();
    bot.PlayUntil([&] { return bot.CurrentStage() >= stage; });
    return bot;
}

}  // namespace quendrel
