#pragma once

#include "playtest/day/DayBot.h"
#include "support/EngineTest.h"

namespace quendrel {

/// Lets the day's bot play the shipped game. Set `style`, `frameSeconds` and `options` first, if at all.
class BotTest : public EngineTest {
protected:
    using Stage = DayBot::Stage;

    /// A new bot, in the game as it stands; the first finds the main menu.
    DayBot& NewBot(LadyAnswer answer = LadyAnswer::Accept);

    /// The newest bot plays until the stage has begun.
    DayBot& PlayTo(Stage stage);

    PlayStyle style = PlayStyle::Touch;

private:
    std::optional<DayBot> _bot;
};

}  // namespace quendrel
