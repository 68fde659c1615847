#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shop/npc/CharacterState.h"

namespace quendrel {

/// Owns one character's states, and is in one of them from `Initialize` on.
template <class State, class ChangeArgs>
class StateMachine {
public:
    template <class Concrete, class Character>
    Concrete& Add(Character& character, std::string animName) {
        auto state = std::make_unique<Concrete>(character, *this, std::move(animName));
        state->_typeName = TypeName<Concrete>();
        return static_cast<Concrete&>(*_states.emplace_back(std::move(state)));
    }

    State* GetCurrentState() const { return _currentState; }

    void Initialize(State& newState) {
        _currentState = &newState;
        newState.Enter();
    }

    void ChangeState(State& newState) {
        if (_currentState) _currentState->Exit();
        Initialize(newState);
        OnStateChanged.Raise(*this, {*_currentState});
    }

    /// With the state that is current by then, which entering may have changed again.
    Event<StateMachine&, const ChangeArgs&> OnStateChanged;

private:
    std::vector<std::unique_ptr<State>> _states;
    State* _currentState = nullptr;
};

}  // namespace quendrel
