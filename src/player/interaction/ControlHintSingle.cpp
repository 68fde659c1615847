/*
 * Fills in one control hint: its text, and the icon for its button. `Describe` requires the text
 * and both icon objects, so the setters use them without a null check.
 */
#include "player/interaction/ControlHintSingle.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiText.h"

namespace quendrel {

void ControlHintSingle::Describe(Schema<ControlHintSingle>& schema) {
    using Self = ControlHintSingle;
    schema.Field("_controlHintText", &Self::_controlHintText).Required();
    schema.Field("_controlButton", &Self::_controlButton);
    schema.Field("_primaryInteractSceneObject", &Self::_primaryInteractSceneObject).Required();
    schema.Field("_secondaryInteractSceneObject", &Self::_secondaryInteractSceneObject).Required();
}

void ControlHintSingle::SetControlHintText(const std::string& text) { _controlHintText->SetText(text); }

// Icons are only ever switched on here: a call for the primary button and then one for the
// secondary leaves both showing.
void ControlHintSingle::SetupControlPrompt(const std::string& text, ControlButton controlButton) {
    SetControlHintText(text);
    _controlButton = controlButton;
    const bool isPrimary = _controlButton == ControlButton::PrimaryInteract;
    (isPrimary ? _primaryInteractSceneObject : _secondaryInteractSceneObject)->SetActive(true);
}

}  // namespace quendrel
