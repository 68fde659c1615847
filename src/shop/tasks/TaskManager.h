#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shop/tasks/TaskSO.h"

namespace quendrel {

/// Keeps the active tasks, and announces each one that is added or completed.
class TaskManager final : public Component {
public:
    struct OnTaskAddedEventArgs {
        Asset<TaskSO> addedTask;
    };

    struct OnTaskCompletedEventArgs {
        Asset<TaskSO> completedTask;
    };

    static inline Ref<TaskManager> Instance;

    static void Describe(Schema<TaskManager>& schema);

    /// A task that is added twice is active twice.
    void AddTask(Asset<TaskSO> task);
    void AddTaskFromID(const std::string& taskID);

    /// Nothing happens unless the task is active.
    void CompleteTask(Asset<TaskSO> task);
    bool CompleteTaskByID(const std::string& taskID);

    /// The one added last, completed or not.
    Asset<TaskSO> GetLatestTask() const { return _recentTask; }
    bool FindTask(Asset<TaskSO> task) const;
    bool FindTaskByID(const std::string& taskID) const { return static_cast<bool>(ActiveTask(taskID)); }

    void ShowUI() { OnShowUI.Raise(*this); }
    void HideUI() { OnHideUI.Raise(*this); }

    Event<TaskManager&, const OnTaskAddedEventArgs&> OnTaskAdded;
    Event<TaskManager&, const OnTaskCompletedEventArgs&> OnTaskCompleted;
    Event<TaskManager&> OnShowUI;
    Event<TaskManager&> OnHideUI;

private:
    void OnCreate() override;

    Asset<TaskSO> ActiveTask(const std::string& taskID) const;

    std::vector<Asset<TaskSO>> _activeTasks;
    Asset<TaskSO> _recentTask;
};

}  // namespace quendrel
