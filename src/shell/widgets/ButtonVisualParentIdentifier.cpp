/*
 * Reverts each visual gathered by the last refresh and switches off the button that goes with it.
 */
#include "shell/widgets/ButtonVisualParentIdentifier.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiButton.h"

namespace quendrel {

void ButtonVisualParentIdentifier::Describe(Schema<ButtonVisualParentIdentifier>& schema) {
    schema.Operation("DisableAllButtons", &ButtonVisualParentIdentifier::DisableAllButtons);
    schema.Operation("RefreshButtonVisuals", &ButtonVisualParentIdentifier::RefreshButtonVisuals);
}

void ButtonVisualParentIdentifier::DisableAllButtons() {
    for (const Ref<ButtonVisual>& visual : _buttonVisuals) {
        // A gathered reference can be empty by now.
        if (!visual) continue;
        visual->RevertButtonVisual();
        // The visual is reverted in any case, but only a `UiButton` is made uninteractable here.
        if (const Ref<UiButton> button = visual->Get<UiButton>()) button->SetInteractable(false);
    }
}

}  // namespace quendrel
