/*
 * Turns a click that UiControl lets through into two notifications, one after the other.
 */
#include "engine/ui/UiButton.h"

#include "engine/data/Schema.h"

namespace quendrel {

void UiButton::Describe(Schema<UiButton>& schema) { schema.Field("onClick", &UiButton::onClick); }

void UiButton::Operate() {
    onClick.Invoke();
    OnClicked.Raise(*this);
}

}  // namespace quendrel
