/*
 * Tints the continue button's image; the field is required because SetContinueButtonColor uses it
 * without a null test.
 */
#include "shop/dialogue/NPCSubtitleSettings.h"

#include "engine/data/Schema.h"
#include "engine/ui/UiImage.h"

namespace quendrel {

void NPCSubtitleSettings::Describe(Schema<NPCSubtitleSettings>& schema) {
    schema.Field("_continueButton", &NPCSubtitleSettings::_continueButton).Required();
}

void NPCSubtitleSettings::SetContinueButtonColor(const Color& color) { _continueButton->tint = color; }

}  // namespace quendrel
