/*
 * Exposes a graphic's tint, under the name "color", and its pointer blocking to data.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/data/Schema.h"

namespace quendrel {

void UiGraphic::Describe(Schema<UiGraphic>& schema) {
    schema.Field("color", &UiGraphic::tint);
    schema.Field("blocksPointers", &UiGraphic::blocksPointers);
}

}  // namespace quendrel
