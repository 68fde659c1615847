/*
 * Runs one row of the list from its task's arrival to its completion. Setup binds the task and
 * Appear starts a delayed fade-in; the completion event then fades the row out and releases it to
 * its pool. Rows are reused, so the subscriptions are made once, at creation, and _isListed tells
 * whether the row still stands for a task.
 */
#include "shop/tasks/TaskUISingle.h"

#include "engine/data/Schema.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "shell/settings/LocaleManager.h"

namespace quendrel {
namespace {

constexpr float kUnseenSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void TaskUISingle::Describe(Schema<TaskUISingle>& schema) {
    schema.Field("_taskName", &TaskUISingle::_taskName).Required();
    schema.Field("_taskDescription", &TaskUISingle::_taskDescription).Required();
    schema.Field("_spawnedFeedback", &TaskUISingle::_spawnedFeedback);
    schema.Needs<CanvasGroup>();
}

// Not left to the start step: a task can be completed in the very frame that it was added in.
void TaskUISingle::OnCreate() {
    LocaleManager::Instance->OnLocaleChanged.Subscribe(this, &TaskUISingle::LocaleManager_OnLocaleChanged);
    TaskManager::Instance->OnTaskCompleted.Subscribe(this, &TaskUISingle::TaskManager_OnTaskCompleted);
}

void TaskUISingle::Setup(Asset<TaskSO> task) {
    _task = task;
    _isListed = true;
    ShowTexts();
}

void TaskUISingle::Appear() {
    Get<CanvasGroup>()->SetAlpha(0.0f);
    Object().SetLocalScale(Vec3(1.0f));
    // _appearance holds the delay first and the fade after it, so a single Kill stops whichever is
    // running.
    _appearance = AfterUnscaled(kUnseenSeconds, [this] {
        _appearance = Get<CanvasGroup>()->FadeTo(*this, 1.0f, kFadeSeconds);
        PlaySpawnFeedback();
    });
}

void TaskUISingle::PlaySpawnFeedback() {
    if (_spawnedFeedback) _spawnedFeedback->Play();
}

void TaskUISingle::Clear() {
    _taskName->SetText({});
    _taskDescription->SetText({});
}

void TaskUISingle::TaskManager_OnTaskCompleted(const TaskManager::OnTaskCompletedEventArgs& completed) {
    // Without _isListed, a row that is fading out or idle would answer a second completion of the
    // same identifier and be released twice.
    if (!_isListed || completed.completedTask->GetTaskID() != _task->GetTaskID()) return;
    _isListed = false;
    // A task completed 0.4 seconds after it was added is still in its one-second delay; left
    // alone, that delay would later fade the row in again.
    _appearance.Kill();
    Get<CanvasGroup>()->FadeTo(*this, 0.0f, kFadeSeconds).OnComplete([this] { _objectPool->Release(*this); });
}

void TaskUISingle::LocaleManager_OnLocaleChanged() {
    // A row has no task until its first Setup.
    if (_task) ShowTexts();
}

void TaskUISingle::ShowTexts() {
    _taskName->SetText(_task->GetTaskName());
    _taskDescription->SetText(_task->GetTaskDescription());
}

}  // namespace quendrel
