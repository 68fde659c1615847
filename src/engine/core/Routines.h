#pragma once

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace quendrel {

/// Resumes each routine at most once a frame, in the order they were started.
class Routines {
public:
    explicit Routines(const Clock& clock) : _clock(clock) {}

    /// The first step runs inside this call.
    RoutineHandle Start(const Trackable& owner, Routine routine);
    void StopAll(const Trackable& owner);
    void Step();

private:
    void Resume(RoutineState& state) const;

    const Clock& _clock;
    std::vector<std::unique_ptr<RoutineState>> _routines;
};

}  // namespace quendrel
