#pragma once

#include "engine/scene/Component.h"
#include "engine/text/WorldText.h"
#include "shop/npc/StateMachine.h"

namespace quendrel {

/// A debugging aid over a character's head: the name of each state that it changes to.
class StateLabel : public Component {
public:
    static void Describe(Schema<StateLabel>& schema);

protected:
    template <class State>
    void Watch(StateMachine<State>& machine) {
        machine.OnStateChanged.Subscribe(this, [this](const State& state) { _stateLabel->SetText(state.Label()); });
        Object().SetActive(_shouldShowState);
    }

private:
    bool _shouldShowState = false;
    Ref<WorldText> _stateLabel;
};

}  // namespace quendrel
