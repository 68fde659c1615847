#pragma once

#include <string>

#include "engine/data/Asset.h"
#include "engine/localization/LocalizedString.h"

namespace quendrel {

class Random;
class Services;

/// One line of the player's to-do list.
class TaskSO final : public DataAsset {
public:
    static void Describe(Schema<TaskSO>& schema);

    /// Among the assets of Tasks/. Empty when none has this identifier.
    static Asset<TaskSO> GetFromID(Services& services, const std::string& id);

    const std::string& GetTaskID() const { return taskID; }
    bool GetShowInTaskUI() const { return showInTaskUI; }
    std::string GetTaskName() const { return _localizedTaskName.Resolve(); }
    std::string GetTaskDescription() const { return _localizedDescription.Resolve(); }

    /// Gives a task with a blank identifier a new one.
    void OnBeforeSerialize(Random& random);

private:
    std::string taskID;
    LocalizedString _localizedTaskName;
    LocalizedString _localizedDescription;
    bool showInTaskUI = false;
};

}  // namespace quendrel
