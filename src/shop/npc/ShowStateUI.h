/*
 * Ties the shared state label to a customer's state machine and its event type.
 */
#pragma once

#include "shop/npc/Customer.h"
#include "shop/npc/StateLabel.h"

namespace quendrel {

class ShowStateUI final : public StateLabel {
public:
    static void Describe(Schema<ShowStateUI>& schema);

private:
    void OnStart() override;

    Ref<Customer> _customer;
};

}  // namespace quendrel
