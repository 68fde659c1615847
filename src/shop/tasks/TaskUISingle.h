#pragma once

#include "engine/core/Pool.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

class FeedbackPlayer;
class UiText;

/// One row of the to-do list. It fades out, and goes back to its pool, when its task is completed.
class TaskUISingle final : public Component {
public:
    static void Describe(Schema<TaskUISingle>& schema);

    void SetObjectPool(Pool<TaskUISingle>& pool) { _objectPool = pool; }
    void Setup(Asset<TaskSO> task);

    /// Stays unseen for a second, then fades in.
    void Appear();
    void PlaySpawnFeedback();
    void Clear();

private:
    void OnCreate() override;

    void TaskManager_OnTaskCompleted(const TaskManager::OnTaskCompletedEventArgs& completed);
    void LocaleManager_OnLocaleChanged();
    void ShowTexts();

    Ref<UiText> _taskName;
    Ref<UiText> _taskDescription;
    Ref<FeedbackPlayer> _spawnedFeedback;

    Asset<TaskSO> _task;
    Ref<Pool<TaskUISingle>> _objectPool;
    Tween _appearance;
    bool _isListed = false;  ///< Neither fading out nor idle in the pool.
};

}  // namespace quendrel
