#pragma once

#include "engine/ui/UiDropdown.h"

namespace quendrel {

/// Shows the texts' language in a dropdown whose entries follow `LocaleLanguage`, and hands the player's pick on.
class GetValueFromDropdownAndChangeLanguage final : public Component {
public:
    static void Describe(Schema<GetValueFromDropdownAndChangeLanguage>& schema);

    void ApplyIndex();
    void GetSelectedIndex();

private:
    void OnStart() override { ApplyIndex(); }

    Ref<UiDropdown> _textDropdown;
    bool _isCorrecting = false;
};

}  // namespace quendrel
