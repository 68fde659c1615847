/*
 * Runs coroutines on the engine's clock: Start runs the first step and Step resumes those that are
 * due. Stopping only empties the owner, so states leave the list solely at the end of Step.
 */
#include "engine/core/Routines.h"

namespace quendrel {

RoutineHandle Routines::Start(const Trackable& owner, Routine routine) {
    RoutineState& state = *_routines.emplace_back(std::make_unique<RoutineState>(owner, std::move(routine)));
    Resume(state);
    return RoutineHandle(state);
}

void Routines::StopAll(const Trackable& owner) {
    for (const auto& state : _routines) {
        if (state->owner == &owner) state->owner = nullptr;
    }
}

void Routines::Step() {
    // By index, because a routine may start another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = _routines.size(); index < count; ++index) {
        // The reference holds while a routine starts others, since the vector moves only its
        // pointers.
        RoutineState& state = *_routines[index];
        const bool isDue = state.lastFrame != _clock.Frame() && Clock::HasReached(_clock.FrameTime(), state.wakeTime);
        if (isDue && state.IsRunning()) Resume(state);
    }
    std::erase_if(_routines, [](const auto& state) { return !state->IsRunning(); });
}

void Routines::Resume(RoutineState& state) const {
    state.lastFrame = _clock.Frame();
    // A routine that fails rests at its final suspend and counts as done, so Step drops it.
    Guarded(*state.owner, [&] { state.wakeTime = _clock.FrameTime() + state.routine.Resume(); });
}

}  // namespace quendrel
