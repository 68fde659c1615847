/*
 * Ties the shared state label to Risa's own state machine and its event type.
 */
#pragma once

#include "shop/npc/Risa.h"
#include "shop/npc/StateLabel.h"

namespace quendrel {

class ShowRisaStateUI final : public StateLabel {
public:
    static void Describe(Schema<ShowRisaStateUI>& schema);

private:
    void OnStart() override;

    Ref<Risa> _risa;
};

}  // namespace quendrel
