/*
 * Maps dropdown entries to locale indices, selects a locale and stores its index in the
 * preferences. Creation reads the stored index and hands it down, though the fixed language is
 * what gets selected. From start on, a watched text raises the change event, and a dropdown can
 * find its row through the reverse search.
 */
#include "shell/settings/LocaleManager.h"

#include "engine/core/Preferences.h"
#include "engine/data/Schema.h"
#include "engine/localization/Localization.h"

namespace quendrel {
namespace {

constexpr const char* PLAYER_PREFS_LOCALE = "Locale";
constexpr int kDefaultLocaleIndex = 1;
// Negative, so it can't be mistaken for a dropdown row or a locale index.
constexpr int kUnknownLanguage = -999;
constexpr auto kFixedLanguage = LocaleManager::LocaleLanguage::zh;

}  // namespace

void LocaleManager::Describe(Schema<LocaleManager>& schema) {
    schema.Field("_localizedStringTable", &LocaleManager::_localizedStringTable).Required();
}

std::optional<int> LocaleManager::LocaleIndexOf(LocaleLanguage language) {
    // Indexed by enumerator: `en` (0) gives locale 1 and `zh` (1) gives locale 0, while the rest
    // keep their own number. A new language needs its entry here, in enumerator order.
    constexpr std::array kIndices{1, 0, 2, 3, 4, 5};
    // A negative value becomes a huge unsigned one, so the single comparison below rejects both
    // ends.
    const auto entry = static_cast<std::size_t>(language);
    return entry < kIndices.size() ? std::optional(kIndices[entry]) : std::nullopt;
}

void LocaleManager::SetLocaleLanguageByIndex(int localeLanguageIndex) {
    Log::Info("Setting Locale index of {}", localeLanguageIndex);
    SetLocaleLanguage(kFixedLanguage);
    Log::Info("{}", Use<Localization>().SelectedLocale());
}

void LocaleManager::SetLocaleLanguage(LocaleLanguage localeLanguage) {
    const std::optional<int> index = LocaleIndexOf(localeLanguage);
    if (!index) return;
    Use<Localization>().SelectLocale(*index);
    _currentlySelectedLocaleLanguage = localeLanguage;
    Use<Preferences>().SetInt(PLAYER_PREFS_LOCALE, *index);
}

int LocaleManager::GetLocaleLanguageIndex() const {
    return LocaleIndexOf(_currentlySelectedLocaleLanguage) ? static_cast<int>(_currentlySelectedLocaleLanguage)
                                                           : kUnknownLanguage;
}

int LocaleManager::GetShownLanguageIndex() const {
    const auto shown = static_cast<int>(Use<Localization>().ShownIndex());
    // Searches the table in reverse, and stops at the first entry without a locale, which is 6. A
    // shown index of 0 is found at entry 1, `zh`.
    for (int entry = 0; LocaleIndexOf(static_cast<LocaleLanguage>(entry)); ++entry) {
        if (LocaleIndexOf(static_cast<LocaleLanguage>(entry)) == shown) return entry;
    }
    return kUnknownLanguage;
}

void LocaleManager::DeletePlayerPref() { Use<Preferences>().DeleteKey(PLAYER_PREFS_LOCALE); }

void LocaleManager::OnCreate() {
    Instance = this;
    _localeIndex = Use<Preferences>().GetInt(PLAYER_PREFS_LOCALE, kDefaultLocaleIndex);
    SetLocaleLanguageByIndex(_localeIndex);
}

void LocaleManager::OnStart() {
    const Action announce = [this] { LocalizedStringTableOnStringChanged(); };
    _localizedStringTable.Watch(*this, announce);

    AfterUnscaled(0.0f, announce);  // Not at once: the listeners subscribe in their own start steps.
}

}  // namespace quendrel
