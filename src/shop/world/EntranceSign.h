#pragma once

#include "player/interaction/IInteractable.h"
#include "shop/store/StoreManager.h"
#include "shop/tasks/TaskManager.h"

namespace quendrel {

class Animator;

/// The open and closed sign. It can be flipped once at each end of the shift.
class EntranceSign final : public Component, public IInteractable {
public:
    static void Describe(Schema<EntranceSign>& schema);

    void Interact() override;
    bool GetAnyInteractableAction() override;

    void OpenShop();
    void CloseShop();
    bool GetShopIsOpen() const { return _shopIsOpen; }

    /// Waits, and leaves the tag as it is.
    static Routine ResetInteractTag();

private:
    void OnStart() override;

    void TaskManager_OnTaskAdded(const TaskManager::OnTaskAddedEventArgs& added);
    void StoreManager_OnStoreStateChanged(StoreManager::StoreState state);

    void ShowFace(bool isOpen);
    void SetSelectable(bool isSelectable) const;

    bool _shopIsOpen = false;
    Asset<TaskSO> _taskToAllowOpenShop;
    Asset<TaskSO> _taskToAllowCloseShop;

    Ref<Animator> _animator;
};

}  // namespace quendrel
