/*
 * Checks that the settings managers and their dropdowns agree with the display, the preferences
 * and the localization. Dropdowns get their entries from the manager instance, so the cases add
 * the managers in the same scene and then step, letting the components start before anything is
 * read. One case leaves the ResolutionManager out on purpose.
 */
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiDropdown.h"
#include "shell/settings/LocaleManager.h"
#include "shell/settings/ResolutionManager.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, TheFirstResolutionManagerOffersTheLargestFirstAndIgnoresABadIndex) {
    Add("[{name: First, template: ui/resolution_manager}, {name: Second, template: ui/resolution_manager}]");
    Step();
    ASSERT_EQ(FindAll<ResolutionManager>().size(), 1U);
    ResolutionManager& manager = *ResolutionManager::Instance;
    EXPECT_EQ(manager.Object().Name(), "First");
    // Sorted by width and then by height, not by area: 1600x720 has fewer pixels than 1280x960 but
    // comes first.
    EXPECT_THAT(manager.GetResolutionOptions(), testing::ElementsAre("1920x1080", "1600x900", "1600x720", "1280x960",
                                                                     "1280x720", "1024x768", "960x540"));

    // Valid indices run from 0 to 6, so -1 and 7 fall just outside on either side and leave the
    // current 4, which is 1280x720.
    manager.SetResolution(-1);
    manager.SetResolution(7);
    EXPECT_EQ(manager.GetCurrentResolutionIndex(), 4);

    manager.SetResolution(2);
    EXPECT_EQ(manager.GetCurrentResolutionIndex(), 2);
    EXPECT_EQ(Use<Display>().Size(), Int2(1600, 720));
}

TEST_F(SettingsTest, TheStandAloneDropdownShowsAndSetsTheScreenMode) {
    Add(R"(
- {template: ui/resolution_manager}
- {name: Mode, template: ui/dropdown, FullscreenModeDropdownUI: {_fullscreenModeDropdown: .}}
)");
    Step();
    EXPECT_EQ(Find<UiText>("/Mode/Caption").Text(), "Windowed");
    Find<UiDropdown>("/Mode").SetValue(1);
    EXPECT_EQ(Use<Display>().Mode(), ScreenMode::FullScreenWindow);
}

TEST_F(SettingsTest, WithoutAResolutionManagerTheDropdownsSaySoAndStayEmpty) {
    Add(R"(
- {InputManager: {}, LocaleManager: {_localizedStringTable: menu.title}}
- {template: audio/sound_manager}
- {template: ui/options}
- {name: Mode, template: ui/dropdown, FullscreenModeDropdownUI: {_fullscreenModeDropdown: .}}
)");
    Step(2);
    // The count covers the options screen and the stand-alone dropdown together.
    EXPECT_EQ(log.Take(LogLevel::Error, "ResolutionManager instance is missing!"), 2);
    EXPECT_EQ(Find<UiText>("/Options/Dialog/Body/Mode/Dropdown/Caption").Text(), "");
}

TEST_F(SettingsTest, TheLanguageIsFixedWhateverIsStoredOrPicked) {
    // Both the stored value and the selected locale start away from the default, so the 0 and the
    // English caption below must come from the managers' start.
    Use<Preferences>().SetInt("Locale", 3);
    Use<Localization>().SelectLocale(3);
    Add(R"(
- LocaleManager: {_localizedStringTable: menu.title}
- name: Language
  template: ui/dropdown
  UiDropdown:
    optionKeys: [language.en, language.zh, language.de]
    onValueChange: [{target: ., call: GetValueFromDropdownAndChangeLanguage.GetSelectedIndex}]
  GetValueFromDropdownAndChangeLanguage: {_textDropdown: .}
)");
    int changes = 0;
    LocaleManager::Instance->OnLocaleChanged.Subscribe(this, [&changes] { ++changes; });
    Step(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Use<Preferences>().GetInt("Locale", -1), 0);
    EXPECT_EQ(Find<UiText>("/Language/Caption").Text(), "English");

    LocaleManager::Instance->SetLocaleLanguage(LocaleManager::LocaleLanguage::en);
    EXPECT_EQ(Use<Localization>().SelectedLocale(), "en");
    EXPECT_EQ(Use<Preferences>().GetInt("Locale", -1), 1);
    EXPECT_EQ(changes, 2);

    std::vector<int> told;
    auto& dropdown = Find<UiDropdown>("/Language");
    dropdown.OnValueChanged.Subscribe(this, [&told](UiDropdown&, int value) { told.push_back(value); });
    // Takes the messages logged so far, so that the next count covers SetValue() alone.
    log.Take(LogLevel::Info, "Setting Locale index of");
    dropdown.SetValue(2);
    EXPECT_EQ(log.Take(LogLevel::Info, "Setting Locale index of"), 1);
    // The listener hears one value, and it is the one the dropdown holds afterwards.
    EXPECT_THAT(told, testing::ElementsAre(dropdown.Value()));
    // Entry 2 is language.de, yet the locale ends as zh and the caption stays English: the pick
    // reaches the manager once but does not decide the language.
    EXPECT_EQ(Use<Localization>().SelectedLocale(), "zh");
    EXPECT_EQ(LocaleManager::Instance->GetLocaleLanguageIndex(), 1);
    EXPECT_EQ(Find<UiText>("/Language/Caption").Text(), "English");
}

}  // namespace
}  // namespace quendrel
