/*
 * Reads from the scene data the point that taken money flies to.
 */
#include "shop/store/Cashier.h"

#include "engine/data/Schema.h"

namespace quendrel {

void Cashier::Describe(Schema<Cashier>& schema) {
    schema.Field("_moneyReceiveTransform", &Cashier::_moneyReceiveTransform).Required();
}

}  // namespace quendrel
