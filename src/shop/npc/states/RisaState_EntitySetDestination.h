#pragma once

#include "shop/npc/RisaState.h"

namespace quendrel {

/// Walks to her destination and turns to her look-at point. Afterwards she is still able to follow.
class RisaState_EntitySetDestination final : public RisaState {
public:
    using RisaState::RisaState;

    void Enter() override;
    void Update(float seconds) override;
    void Exit() override;
};

}  // namespace quendrel
