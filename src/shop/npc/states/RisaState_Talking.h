#pragma once

#include "shop/npc/RisaState.h"

namespace quendrel {

/// Lasts while one of her lines is being typed.
class RisaState_Talking final : public RisaState {
public:
    using RisaState::RisaState;
};

}  // namespace quendrel
