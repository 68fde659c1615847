#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"

namespace quendrel {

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
    template <class State, class ChangeArgs>
    friend class StateMachine;

    std::string_view _typeName;
};

}  // namespace quendrel
