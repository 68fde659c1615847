#include "shop/npc/StateLabel.h"

#include "engine/data/Schema.h"

namespace quendrel {

void StateLabel::Describe(Schema<StateLabel>& schema) {
    schema.Field("_shouldShowState", &StateLabel::_shouldShowState);
    schema.Field("_stateLabel", &StateLabel::_stateLabel).Required();
}

}  // namespace quendrel
