#pragma once

#include "engine/scene/Component.h"
#include "shop/npc/CharacterState.h"

namespace quendrel {

class WorldText;

/// A debugging aid over a character's head: the name of each state that it changes to.
class StateLabel : public Component {
public:
    static void Describe(Schema<StateLabel>& schema);

protected:
    void HideUnlessWanted() { Object().SetActive(_shouldShowState); }
    void Show(const CharacterState& state);

private:
    bool _shouldShowState = false;
    Ref<WorldText> _stateLabel;
};

}  // namespace quendrel
