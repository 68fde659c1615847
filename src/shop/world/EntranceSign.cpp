/*
 * Lets the player flip the shop's sign, and ties that to tasks and to the store's state. The
 * opening task makes the sign selectable for opening, and PreparingToClose does so for closing.
 * Each flip locks the sign and completes its task. Only closing sets the store's state here;
 * opening leaves that to others.
 */
#include "shop/world/EntranceSign.h"

#include "engine/animation/Animator.h"
#include "engine/data/Schema.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

void EntranceSign::Describe(Schema<EntranceSign>& schema) {
    schema.Field("_shopIsOpen", &EntranceSign::_shopIsOpen);
    schema.Field("_taskToAllowOpenShop", &EntranceSign::_taskToAllowOpenShop).Required();
    schema.Field("_taskToAllowCloseShop", &EntranceSign::_taskToAllowCloseShop).Required();
    schema.Needs<InteractReceiver, Animator>();
}

void EntranceSign::Interact() {
    if (_shopIsOpen) {
        CloseShop();
    } else {
        OpenShop();
    }
}

bool EntranceSign::GetAnyInteractableAction() {
    const TaskManager& tasks = *TaskManager::Instance;
    return tasks.FindTask(_taskToAllowOpenShop) || tasks.FindTask(_taskToAllowCloseShop);
}

void EntranceSign::OpenShop() {
    ShowFace(true);
    SetSelectable(false);
    // Comes after the lock: a listener may add the opening task again, and the sign must then end
    // up selectable.
    TaskManager::Instance->CompleteTask(_taskToAllowOpenShop);
}

void EntranceSign::CloseShop() {
    ShowFace(false);
    SetSelectable(false);
    TaskManager::Instance->CompleteTask(_taskToAllowCloseShop);
    // Announced last, so that listeners find the sign already turned and the closing task no
    // longer active.
    StoreManager::Instance->SetStoreState(StoreManager::StoreState::Close);
}

Routine EntranceSign::ResetInteractTag() { co_await Seconds(5.0f); }

void EntranceSign::OnStart() {
    _animator = Get<Animator>();
    TaskManager::Instance->OnTaskAdded.Subscribe(this, &EntranceSign::TaskManager_OnTaskAdded);
    StoreManager::Instance->OnStoreStateChanged.Subscribe(this, &EntranceSign::StoreManager_OnStoreStateChanged);
    ShowFace(_shopIsOpen);
    // The opening task may have been added before the subscription above, so the list is asked as
    // well.
    SetSelectable(TaskManager::Instance->FindTask(_taskToAllowOpenShop));
}

void EntranceSign::TaskManager_OnTaskAdded(const TaskManager::OnTaskAddedEventArgs& added) {
    if (added.addedTask == _taskToAllowOpenShop) SetSelectable(true);
}

void EntranceSign::StoreManager_OnStoreStateChanged(StoreManager::StoreState state) {
    if (state == StoreManager::StoreState::PreparingToClose) SetSelectable(true);
}

void EntranceSign::ShowFace(bool isOpen) {
    // Decides which way the next Interact goes, so it changes together with the animation.
    _shopIsOpen = isOpen;
    _animator->SetTrigger(isOpen ? "OpenShop" : "CloseShop");
}

void EntranceSign::SetSelectable(bool isSelectable) const { Get<InteractReceiver>()->SetInteractableTag(isSelectable); }

}  // namespace quendrel
