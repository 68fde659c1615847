#pragma once

#include "shop/npc/RisaState.h"

namespace quendrel {

/// Keeps near the player, as far as she can walk.
class RisaState_EntityFollowing final : public RisaState {
public:
    using RisaState::RisaState;

    void Enter() override;
    void Update(float seconds) override;
};

}  // namespace quendrel
