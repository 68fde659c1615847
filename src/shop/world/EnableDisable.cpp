/*
 * Exposes Enable and Disable as named operations, which act on the one object that the required
 * field refers to.
 */
#include "shop/world/EnableDisable.h"

#include "engine/data/Schema.h"

namespace quendrel {

void EnableDisable::Describe(Schema<EnableDisable>& schema) {
    schema.Field("_sceneObjectToEnableDisable", &EnableDisable::_sceneObjectToEnableDisable).Required();
    schema.Operation("Enable", &EnableDisable::Enable);
    schema.Operation("Disable", &EnableDisable::Disable);
}

}  // namespace quendrel
