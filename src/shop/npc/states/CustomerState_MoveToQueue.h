#pragma once

#include "engine/scene/SceneObject.h"
#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Reserves a queue slot, walks to it and turns to the counter.
class CustomerState_MoveToQueue final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void Update(float seconds) override;

private:
    Ref<SceneObject> _destination;  ///< Empty when the queue is full.
    Ref<SceneObject> _lookAtUponArrival;
    int _queueIndex = 0;
};

}  // namespace quendrel
