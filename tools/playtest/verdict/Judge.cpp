#include "playtest/verdict/Judge.h"

#include "playtest/verdict/Verdict.h"

namespace quendrel {

Judge::Judge(Engine& engine, const DayRecord& record) : _record(record), _whereabouts(engine) {}

Judge::Judge(Engine& engine, const DayRecord& record, LadyAnswer answer) : Judge(engine, record) {
    _botsNight.emplace(engine, answer);
}

void Judge::AfterFrame() {
    if (!_record.errors.empty()) throw std::runtime_error("An error was logged: " + _record.errors.front());
    MustBeExpected(_record.warnings);
    MustBeInOrder(_record.stages);
    _whereabouts.Check();
    if (!_botsNight) return;
    _botsNight->workDone.Check();
    _botsNight->departures.Check();
    _botsNight->lines.Check();
    _botsNight->ladysAnswer.Watch();
}

void Judge::AtTheNote() const {
    MustBeInOrder(_record.stages, true);
    MustAddUp(_record);
    if (!_botsNight) return;
    _botsNight->departures.MustAllBeGone();
    _botsNight->ladysAnswer.MustHaveBeenFollowed();
}

}  // namespace quendrel
