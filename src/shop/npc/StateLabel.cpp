/*
 * Holds the scene data and the text update that the labels for Risa and for customers share; they
 * subscribe, and call Show.
 */
#include "shop/npc/StateLabel.h"

#include "engine/data/Schema.h"
#include "engine/text/WorldText.h"

namespace quendrel {

void StateLabel::Describe(Schema<StateLabel>& schema) {
    schema.Field("_shouldShowState", &StateLabel::_shouldShowState);
    schema.Field("_stateLabel", &StateLabel::_stateLabel).Required();
}

void StateLabel::Show(const CharacterState& state) { _stateLabel->SetText(state.Label()); }

}  // namespace quendrel
