#include "shop/npc/ShowRisaStateUI.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ShowRisaStateUI::Describe(Schema<ShowRisaStateUI>& schema) {
    schema.Inherit<StateLabel>();
    schema.Field("_risa", &ShowRisaStateUI::_risa).Required();
}

}  // namespace quendrel
