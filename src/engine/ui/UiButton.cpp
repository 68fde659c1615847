#include "engine/ui/UiButton.h"

#include "engine/data/Schema.h"

namespace quendrel {

void UiButton::Describe(Schema<UiButton>& schema) {
    schema.Inherit<UiControl>();
    schema.Field("OnClick", &UiButton::OnClick);
}

void UiButton::Operate() {
    OnClick.Invoke();
    OnClicked.Raise(*this);
}

}  // namespace quendrel
