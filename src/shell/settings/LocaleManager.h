#pragma once

#include <optional>

#include "engine/localization/LocalizedString.h"
#include "engine/scene/Component.h"

namespace quendrel {

/// Sets the language when its scene is created, and says when the texts change. This release has one fixed
/// language: the first of the available locales.
class LocaleManager final : public Component {
public:
    /// In the order of the language dropdown, which is not that of the available locales.
    enum class LocaleLanguage { en, zh, de, ja, ko, ru };

    static inline Ref<LocaleManager> Instance;

    static void Describe(Schema<LocaleManager>& schema);

    /// A language's place among the available locales; empty for a value outside the enumeration.
    static std::optional<int> LocaleIndexOf(LocaleLanguage language);

    /// Selects the fixed language, whatever the index.
    void SetLocaleLanguageByIndex(int localeLanguageIndex);
    void SetLocaleLanguage(LocaleLanguage localeLanguage);
    int GetLocaleLanguageIndex() const;

    /// The language that the texts are in, which a pinned locale decides; -999 for one outside the enumeration.
    int GetShownLanguageIndex() const;

    void DeletePlayerPref();

    /// Once after all start steps, and after every change of locale.
    Event<LocaleManager&> OnLocaleChanged;

private:
    void OnCreate() override;
    void OnStart() override;

    void LocalizedStringTableOnStringChanged() { OnLocaleChanged.Raise(*this); }

    LocalizedString _localizedStringTable;  ///< Any text will do: it is only watched for changes.

    int _localeIndex = 0;
    LocaleLanguage _currentlySelectedLocaleLanguage = LocaleLanguage::en;
};

}  // namespace quendrel
