#include "shop/npc/ShowStateUI.h"

#include "engine/data/Schema.h"

namespace quendrel {

void ShowStateUI::Describe(Schema<ShowStateUI>& schema) {
    schema.Inherit<StateLabel>();
    schema.Field("_customer", &ShowStateUI::_customer).Required();
}

}  // namespace quendrel
