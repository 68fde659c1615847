#pragma once

#include "player/items/InteractablePickup.h"

namespace quendrel {

class TaskSO;

/// The mop where it stands or lies. It can be taken only with empty hands, and only while there is a floor to clean.
class InteractablePickup_Mop final : public InteractablePickup {
public:
    static void Describe(Schema<InteractablePickup_Mop>& schema);

    void Interact() override;
    bool GetAnyInteractableAction() override;

private:
    Asset<TaskSO> _cleaningFloorTask;
};

}  // namespace quendrel
