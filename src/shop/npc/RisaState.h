#pragma once

#include "shop/npc/StateMachine.h"

namespace quendrel {

class Risa;
class RisaState;

struct RisaStateMachine_OnStateChangedEventArgs {
    RisaState& _risaState;
};

using RisaStateMachine = StateMachine<RisaState, RisaStateMachine_OnStateChangedEventArgs>;

/// Her states set no animator parameter: her walk follows her motion, and her gestures the conversation's scripts.
class RisaState : public CharacterState {
public:
    RisaState(Risa& risa, RisaStateMachine& stateMachine, std::string animName)
        : CharacterState(std::move(animName)), _risa(risa), _stateMachine(stateMachine) {}

protected:
    Risa& _risa;
    RisaStateMachine& _stateMachine;
};

}  // namespace quendrel
