#pragma once

#include "engine/scene/SceneObject.h"
#include "shop/npc/CustomerState.h"

namespace quendrel {

/// Walks to the store's exit, and out of the game.
class CustomerState_Leaving final : public CustomerState {
public:
    using CustomerState::CustomerState;

    void Enter() override;
    void Update(float seconds) override;

private:
    Ref<SceneObject> _destination;
    bool _destinationReachedEventPlayed = false;
};

}  // namespace quendrel
