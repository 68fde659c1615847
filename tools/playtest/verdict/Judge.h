#pragma once

#include "playtest/verdict/Departures.h"
#include "playtest/verdict/LadysAnswer.h"
#include "playtest/verdict/Lines.h"
#include "playtest/verdict/Whereabouts.h"
#include "playtest/verdict/WorkDone.h"

namespace quendrel {

class DayRecord;

/// Holds a night to every rule as it is played, and throws a `std::runtime_error` at the first that it breaks.
class Judge {
public:
    /// However it is played: the money, the stages, what is logged, where things are, the tasks and the customers.
    Judge(Engine& engine, const DayRecord& record);

    /// As the bot alone plays it, with this answer to the lady: also every line and its listener, and what her answer
    /// leads to. A hostile player may look away while someone speaks, or answer her for the bot.
    Judge(Engine& engine, const DayRecord& record, LadyAnswer answer);

    /// After every frame, once the record has seen it.
    void AfterFrame();

    /// At the thank-you note.
    void AtTheNote() const;

private:
    const DayRecord& _record;
    Whereabouts _whereabouts;
    WorkDone _workDone;
    Departures _departures;
    struct BotsOwn {
        BotsOwn(Engine& engine, LadyAnswer answer) : lines(engine), ladysAnswer(answer) {}

        Lines lines;
        LadysAnswer ladysAnswer;
    };
    std::optional<BotsOwn> _botsOwn;
};

}  // namespace quendrel
