/*
 * Feeds a customer's state changes to the inherited label, and hides the object unless the scene
 * data asks for it.
 */
#include "shop/npc/ShowStateUI.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ShowStateUI::Describe(Schema<ShowStateUI>& schema) {
    schema.Inherit<StateLabel>();
    schema.Field("_customer", &ShowStateUI::_customer).Required();
}

void ShowStateUI::OnStart() {
    // The state she or he starts in raises no event, so only later changes are written.
    _customer->_customerStateMachine.OnStateChanged.Subscribe(
        this, [this](const OnStateChangedEventArgs& changed) { Show(changed._CustomerState); });
    HideUnlessWanted();
}

}  // namespace quendrel
