/*
 * Turns each added task that wants to be shown into a row on screen. The create step sets up the
 * pool, and the start step subscribes to TaskManager. From then on a row is taken, filled and
 * faded in for each such task. Rows go back to the pool by themselves once their task is
 * completed, so nothing here follows completion.
 */
#include "shop/tasks/TaskUI.h"

#include "engine/data/Schema.h"
#include "engine/ui/CanvasGroup.h"

namespace quendrel {

void TaskUI::Describe(Schema<TaskUI>& schema) {
    schema.Field("_taskUISingleTemplate", &TaskUI::_taskUISingleTemplate).Required();
    schema.Field("_taskUISinglePoolDefaultSize", &TaskUI::_taskUISinglePoolDefaultSize).Within(0, 1000);
    schema.Field("_taskUISinglePoolMaxSize", &TaskUI::_taskUISinglePoolMaxSize).Within(0, 1000);
    schema.Needs<CanvasGroup>();
}

void TaskUI::OnCreate() {
    _taskUISinglePool.emplace(Pool<TaskUISingle>::Rules{
        .create = [this]() -> TaskUISingle& {
            TaskUISingle& row = _taskUISingleTemplate.Instantiate({.parent = &Object()});
            // The row keeps this pool to release itself into after its fade-out.
            row.SetObjectPool(*_taskUISinglePool);
            return row;
        },
        .take = [](TaskUISingle& row) { row.Object().SetActive(true); },
        .release =
            [](TaskUISingle& row) {
                row.Clear();
                row.Object().SetActive(false);
            },
        .destroy = [](TaskUISingle& row) { row.Object().Destroy(); },
        .initialRoom = _taskUISinglePoolDefaultSize,
        .maxIdle = _taskUISinglePoolMaxSize,
    });
}

void TaskUI::OnStart() {
    // TaskManager sets Instance in its create step, so it is first read here, in the start step.
    TaskManager& tasks = *TaskManager::Instance;
    tasks.OnTaskAdded.Subscribe(this, &TaskUI::TaskManager_OnTaskAdded);
    tasks.OnShowUI.Subscribe(this, &TaskUI::TaskManager_OnShowUI);
    tasks.OnHideUI.Subscribe(this, &TaskUI::TaskManager_OnHideUI);
}

void TaskUI::TaskManager_OnTaskAdded(const TaskManager::OnTaskAddedEventArgs& added) {
    if (!added.addedTask->GetShowInTaskUI()) return;
    TaskUISingle& row = _taskUISinglePool->Take();
    row.Object().SetParent(&Object(), SceneObject::Keep::LocalPose);  // Which puts it last in the list.
    // Setup comes before Appear, so the texts are in place before the row can be seen.
    row.Setup(added.addedTask);
    row.Appear();
}

// Only the alpha changes: rows stay active while the list is hidden, and go on being added and
// completed.
void TaskUI::TaskManager_OnShowUI() { Get<CanvasGroup>()->SetAlpha(1.0f); }

void TaskUI::TaskManager_OnHideUI() { Get<CanvasGroup>()->SetAlpha(0.0f); }

}  // namespace quendrel
