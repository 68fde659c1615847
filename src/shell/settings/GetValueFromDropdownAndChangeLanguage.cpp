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
    const int entry = _textDropdown->Value();
    Log::Info("{}", entry);
    if (const auto index = LocaleManager::LocaleIndexOf(static_cast<LocaleManager::LocaleLanguage>(entry))) {
        LocaleManager::Instance->SetLocaleLanguageByIndex(*index);
    }
    ApplyIndex();  // The pick may leave the language as it was, and the row must not say otherwise.
}

}  // namespace quendrel
