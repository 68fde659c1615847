#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Trackable.h"
#include "engine/data/Asset.h"

namespace quendrel {

class Engine;
class TaskManager;
class TaskSO;

/// A task completes only once all of its work is done: nothing that names the task, of all that the player can
/// use, still waits to be used. So the last stool and the last stain count, whatever the task's own code counts.
class WorkDone final : public Trackable {
public:
    explicit WorkDone(Engine& engine) : _engine(engine) {}

    /// After every frame, so that what completed a task has had the rest of its frame to put itself away. It throws
    /// a `std::runtime_error` that names what is still to do.
    void Check();

private:
    void Watch();

    Engine& _engine;
    Ref<TaskManager> _tasks;                ///< Of the shop as it was last entered.
    std::vector<Asset<TaskSO>> _completed;  ///< Since the last look.
};

}  // namespace quendrel
