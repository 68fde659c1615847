#pragma once

#include "shop/npc/RisaState.h"

namespace quendrel {

/// Stands until she is sent somewhere, or has someone to follow.
class RisaState_Idle final : public RisaState {
public:
    using RisaState::RisaState;
};

}  // namespace quendrel
