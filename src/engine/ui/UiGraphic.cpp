#include "engine/ui/UiGraphic.h"

#include "engine/data/Schema.h"

namespace quendrel {

void UiGraphic::Describe(Schema<UiGraphic>& schema) {
    schema.Field("_color", &UiGraphic::Tint);
    schema.Field("_blocksPointers", &UiGraphic::BlocksPointers);
}

}  // namespace quendrel
