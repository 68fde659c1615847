/*
 * Describes a task as a data asset and finds it by its identifier. The identifier is what
 * TaskManager and the rows compare, so a blank one is filled in before the asset is serialized.
 */
#include "shop/tasks/TaskSO.h"

#include "engine/data/Schema.h"
#include "player/items/IdLookup.h"

namespace quendrel {

void TaskSO::Describe(Schema<TaskSO>& schema) {
    schema.Field("taskID", &TaskSO::taskID).Required();
    schema.Field("_localizedTaskName", &TaskSO::_localizedTaskName);
    schema.Field("_localizedDescription", &TaskSO::_localizedDescription);
    schema.Field("showInTaskUI", &TaskSO::showInTaskUI);
}

Asset<TaskSO> TaskSO::GetFromID(Services& services, const std::string& id) {
    // Built on the first call and shared by all later ones.
    static IdLookup<TaskSO> itemLookupCache("Tasks", &TaskSO::GetTaskID);
    return itemLookupCache.Find(services, id);
}

void TaskSO::OnBeforeSerialize(Random& random) { FillBlankId(taskID, random); }

}  // namespace quendrel
