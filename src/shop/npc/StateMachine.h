#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace quendrel {

template <class State>
class StateMachine;

/// What the states of every character have in common.
class CharacterState : public Trackable {
public:
    explicit CharacterState(std::string animName) : _animName(std::move(animName)) {}

    virtual void Enter() {}
    virtual void Update(float seconds) { _timeInState += seconds; }
    virtual void Exit() {}

    /// The name of its class.
    std::string Label() const override { return std::string(_typeName); }

protected:
    std::string _animName;
    float _timeInState = 0.0f;  ///< Scaled seconds, over all its visits.

private:
    template <class State>
    friend class StateMachine;

    std::string_view _typeName;
};

/// Owns one character's states, and is in one of them from `Initialize` on.
template <class State>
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
        OnStateChanged.Raise(*this, *_currentState);
    }

    /// With the state that is current by then, which entering may have changed again.
    Event<StateMachine&, State&> OnStateChanged;

private:
    std::vector<std::unique_ptr<State>> _states;
    State* _currentState = nullptr;
};

}  // namespace quendrel
