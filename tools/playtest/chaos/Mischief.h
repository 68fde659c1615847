#pragma once

#include "playtest/chaos/Vandal.h"
#include "playtest/day/DayBot.h"

namespace quendrel {

/// Decides when the vandal takes the controls from the bot: early in every stage and at random after that, and most
/// gladly just as the game takes the player over or lets go.
class Mischief {
public:
    Mischief(DayBot& bot, Random& random) : vandal(bot.GetDriver(), random), _bot(bot), _random(random) {}

    /// After every frame, and last in the hook: it may end the vandal's act by throwing.
    void OnFrame();

    Vandal vandal;

private:
    DayBot& _bot;
    Random& _random;
    std::optional<DayBot::Stage> _stage;
    bool _wasTakenOver = false;
    bool _isRampaging = false;
    int _rampagesInStage = 0;
    float _secondsToNext = 0.0f;  ///< Of the bot's play.
};

}  // namespace quendrel
