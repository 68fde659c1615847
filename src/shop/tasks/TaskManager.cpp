/*
 * Tracks active tasks and tells listeners when the list changes. The calls that take an identifier
 * look up the asset and then go through AddTask or CompleteTask, so both routes raise the same
 * events. The list is changed before its event goes out, so a listener that calls FindTask sees
 * the new state. The first instance to be created becomes Instance, and a later one destroys its
 * own object.
 */
#include "shop/tasks/TaskManager.h"

#include "engine/data/Schema.h"

namespace quendrel {

void TaskManager::Describe(Schema<TaskManager>& schema) {
    schema.Operation("AddTask", &TaskManager::AddTask);
    schema.Operation("AddTaskFromID", &TaskManager::AddTaskFromID);
    schema.Operation("CompleteTask", &TaskManager::CompleteTask);
    schema.Operation("CompleteTaskByID", &TaskManager::CompleteTaskByID);
}

void TaskManager::OnCreate() {
    if (Instance) {
        Object().Destroy();
    } else {
        Instance = this;
    }
}

void TaskManager::AddTask(Asset<TaskSO> task) {
    _activeTasks.emplace_back(*task);
    _recentTask = task;
    OnTaskAdded.Raise(*this, {task});
}

void TaskManager::AddTaskFromID(const std::string& taskID) {
    if (const Asset<TaskSO> task = TaskSO::GetFromID(GetServices(), taskID)) AddTask(task);
}

void TaskManager::CompleteTask(Asset<TaskSO> task) {
    // Activity is judged by identifier, but the entry is erased by asset, and one at a time: a
    // task that was added twice stays active once after the first call.
    if (!FindTaskByID(task->GetTaskID())) return;
    if (const auto entry = std::ranges::find(_activeTasks, task); entry != _activeTasks.end())
        _activeTasks.erase(entry);
    OnTaskCompleted.Raise(*this, {task});
}

bool TaskManager::CompleteTaskByID(const std::string& taskID) {
    const Asset<TaskSO> task = ActiveTask(taskID);
    if (task) CompleteTask(task);
    return static_cast<bool>(task);
}

bool TaskManager::FindTask(Asset<TaskSO> task) const { return std::ranges::count(_activeTasks, task) > 0; }

Asset<TaskSO> TaskManager::ActiveTask(const std::string& taskID) const {
    const auto entry = std::ranges::find(_activeTasks, taskID, &TaskSO::GetTaskID);
    return entry == _activeTasks.end() ? nullptr : *entry;
}

}  // namespace quendrel
