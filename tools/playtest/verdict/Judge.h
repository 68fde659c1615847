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
    /// However it is played: the money, the stages, what is logged and where things are.
    Judge(Engine& engine, const DayRecord& record);

    /// As the bot plays it, with this answer to the lady: also every task, every line, every customer and her.
    Judge(Engine& engine, const DayRecord& record, LadyAnswer answer);

    /// After every frame, once the record has seen it.
    void AfterFrame();

    /// At the thank-you note.
    void AtTheNote() const;

private:
    struct BotsNight {
        explicit BotsNight(Engine& engine, LadyAnswer answer)
            : workDone(engine), departures(engine), lines(engine), ladysAnswer(answer) {}

        WorkDone workDone;
        Departures departures;
        Lines lines;
        LadysAnswer ladysAnswer;
    };

    const DayRecord& _record;
    Whereabouts _whereabouts;
    std::optional<BotsNight> _botsNight;
};

}  // namespace quendrel
