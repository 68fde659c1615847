#pragma once

#include <optional>

#include "engine/core/Pool.h"
#include "engine/scene/Template.h"
#include "shop/tasks/TaskUISingle.h"

namespace quendrel {

/// The to-do list on screen: a pooled row for each task that is meant to be shown.
class TaskUI final : public Component {
public:
    static void Describe(Schema<TaskUI>& schema);

private:
    void OnCreate() override;
    void OnStart() override;

    void TaskManager_OnTaskAdded(const TaskManager::OnTaskAddedEventArgs& added);
    void TaskManager_OnShowUI();
    void TaskManager_OnHideUI();

    Template<TaskUISingle> _taskUISingleTemplate;
    int _taskUISinglePoolDefaultSize = 2;
    int _taskUISinglePoolMaxSize = 5;

    std::optional<Pool<TaskUISingle>> _taskUISinglePool;
};

}  // namespace quendrel
