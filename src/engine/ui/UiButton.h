#pragma once

#include "engine/scene/EventList.h"
#include "engine/ui/UiControl.h"

namespace quendrel {

/// A click invokes the calls that the data has bound, then the handlers that code has.
class UiButton final : public UiControl {
public:
    static void Describe(Schema<UiButton>& schema);

    EventList onClick;
    Event<UiButton&> OnClicked;

private:
    void Operate() override;
};

}  // namespace quendrel
