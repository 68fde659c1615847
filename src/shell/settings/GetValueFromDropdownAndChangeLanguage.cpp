#include "shell/settings/GetValueFromDropdownAndChangeLanguage.h"

#include "engine/data/Schema.h"
#include "shell/settings/LocaleManager.h"

namespace quendrel {

void GetValueFromDropdownAndChangeLanguage::Describe(Schema<GetValueFromDropdownAndChangeLanguage>& schema) {
    using Self = GetValueFromDropdownAndChangeLanguage;
    schema.Field("_textDropdown", &Self::_textDropdown).Required();
    schema.Operation("ApplyIndex", &Self::ApplyIndex);
    schema.Operation("GetSelectedIndex", &Self::GetSelectedIndex);
}

void GetValueFromDropdownAndChangeLanguage::ApplyIndex() {
    _textDropdown->SetValue(LocaleManager::Instance->GetShownLanguageIndex());
}

void GetValueFromDropdownAndChangeLanguage::GetSelectedIndex() {
    if (_isCorrecting) return;  // The row going back to the language in use is no pick.
    const int entry = _textDropdown->Value();
    Log::Info("{}", entry);
    if (const auto index = LocaleManager::LocaleIndexOf(static_cast<LocaleManager::LocaleLanguage>(entry))) {
        LocaleManager::Instance->SetLocaleLanguageByIndex(*index);
    }
    // The pick may leave the language as it was, and the row must not say otherwise.
    _isCorrecting = true;
    ApplyIndex();
    _isCorrecting = false;
}

}  // namespace quendrel
