/*
 * Feeds Risa's state changes to the label that it inherits, and hides the object unless the scene
 * data asks for it.
 */
#include "shop/npc/ShowRisaStateUI.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ShowRisaStateUI::Describe(Schema<ShowRisaStateUI>& schema) {
    schema.Inherit<StateLabel>();
    schema.Field("_risa", &ShowRisaStateUI::_risa).Required();
}

void ShowRisaStateUI::OnStart() {
    // Initialize raises no event, so the first text comes with the first ChangeState.
    _risa->_risaStateMachine.OnStateChanged.Subscribe(
        this, [this](const RisaStateMachine_OnStateChangedEventArgs& changed) { Show(changed._risaState); });
    HideUnlessWanted();
}

}  // namespace quendrel
