#pragma once

#include "shop/npc/StateMachine.h"

namespace quendrel {

class Customer;
class CustomerState;

struct OnStateChangedEventArgs {
    CustomerState& _CustomerState;
};

using CustomerStateMachine = StateMachine<CustomerState, OnStateChangedEventArgs>;

/// Holds the animator bool `animName` true for as long as it is the current state.
class CustomerState : public CharacterState {
public:
    CustomerState(Customer& customer, CustomerStateMachine& stateMachine, std::string animName)
        : CharacterState(std::move(animName)), _customer(customer), _stateMachine(stateMachine) {}

    void Enter() override;
    void Exit() override;

protected:
    Customer& _customer;
    CustomerStateMachine& _stateMachine;
};

}  // namespace quendrel
