/*
 * Collects the tasks that complete, through an event of the current task manager, and at the next
 * check searches the scene for usable things that refer to them. The event handler only notes the
 * task; the search and the throw are left to Check().
 */
#include "playtest/verdict/WorkDone.h"

#include "engine/data/Values.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/interaction/IInteractable.h"
#include "playtest/day/Errands.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {
namespace {

/// Whether the player could still use the thing, and using it would do something.
bool WaitsToBeUsed(const SceneObject& thing) {
    const auto use = thing.Get<IInteractable>();
    const auto colliders = thing.GetAllInChildren<Collider>();
    return use && IsUsable(thing) && std::ranges::any_of(colliders, &Collider::IsEnabled) &&
           use->GetAnyInteractableAction();
}

// Goes through the component's reflected fields, whatever its class. A field's type is known by
// its read function, and that test must come first, since the cast after it is valid only for an
// Asset<TaskSO>.
bool Names(const Component& component, const Asset<TaskSO>& task) {
    // The cast to void* yields the address of the whole object, not of its Component base.
    void* const self = dynamic_cast<void*>(const_cast<Component*>(&component));
    return std::ranges::any_of(component.Type().fields, [&](const FieldInfo& field) {
        return field.type.read == kValueType<Asset<TaskSO>>.read &&
               *static_cast<const Asset<TaskSO>*>(field.locate(self)) == task;
    });
}

}  // namespace

void WorkDone::Check() {
    Watch();
    // The list is emptied before the search, so a task is looked at once, even if the check
    // throws.
    for (const Asset<TaskSO>& task : std::exchange(_completed, {})) {
        for (const auto& component : _engine.Use<Scene>().Root().GetAllInChildren<Component>()) {
            if (!Names(*component, task) || !WaitsToBeUsed(component->Object())) continue;
            throw std::runtime_error(fmt::format("'{}' was completed while {} still waited to be used",
                                                 task->GetTaskName(), component->Object().Label()));
        }
    }
}

void WorkDone::Watch() {
    // A new manager, as after the shop is entered again, needs its own subscription; the same one
    // must not be subscribed to twice.
    if (!TaskManager::Instance || _tasks == TaskManager::Instance) return;
    _tasks = TaskManager::Instance;
    _tasks->OnTaskCompleted.Subscribe(this, [this](const TaskManager::OnTaskCompletedEventArgs& completed) {
        _completed.push_back(completed.completedTask);
    });
}

}  // namespace quendrel
