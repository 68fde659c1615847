/*
 * Runs the single checks in a fixed order, each of which throws for itself: logged errors first,
 * then what the record holds, then the world.
 */
#include "playtest/verdict/Judge.h"

#include "playtest/verdict/Verdict.h"

namespace quendrel {

Judge::Judge(Engine& engine, const DayRecord& record)
    : _record(record), _whereabouts(engine), _workDone(engine), _departures(engine) {}

Judge::Judge(Engine& engine, const DayRecord& record, LadyAnswer answer) : Judge(engine, record) {
    // Without this the checks on lines and the lady's answer are skipped, both per frame and at
    // the note.
    _botsOwn.emplace(engine, answer);
}

void Judge::AfterFrame() {
    if (!_record.errors.empty()) throw std::runtime_error("An error was logged: " + _record.errors.front());
    MustBeExpected(_record.warnings);
    MustBeInOrder(_record.stages);
    _whereabouts.Check();
    _workDone.Check();
    _departures.Check();
    if (!_botsOwn) return;
    _botsOwn->lines.Check();
    _botsOwn->ladysAnswer.Watch();
}

void Judge::AtTheNote() const {
    MustBeInOrder(_record.stages, true);
    MustAddUp(_record);
    _departures.MustAllBeGone();
    if (_botsOwn) _botsOwn->ladysAnswer.MustHaveBeenFollowed();
}

}  // namespace quendrel
