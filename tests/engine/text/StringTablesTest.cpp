#include "engine/localization/Localization.h"
#include "engine/text/Font.h"
#include "engine/ui/UiText.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using StringTablesTest = EngineTest;

TEST_F(StringTablesTest, EveryTableHasEveryKeyAndTheFontEveryCharacter) {
    const Localization& localization = Use<Localization>();
    for (std::size_t locale = 0; locale < localization.Locales().size(); ++locale) {
        const std::string& code = localization.Locales()[locale];
        for (const auto& entry : localization.Table(0)) {
            EXPECT_TRUE(localization.Table(locale).contains(entry.first)) << code << " lacks " << entry.first;
        }
        for (const auto& [key, text] : localization.Table(locale)) {
            EXPECT_TRUE(localization.HasKey(key)) << "only " << code << " has " << key;
            EXPECT_FALSE(text.empty()) << code << " leaves " << key << " empty";
            for (const char32_t character : DecodeUtf8(text)) {
                EXPECT_TRUE(character == U'\n' || Use<Font>().HasGlyph(character))
                    << fmt::format("the font lacks U+{:04X} of {} in {}", std::uint32_t{character}, key, code);
            }
        }
    }
}

TEST_F(StringTablesTest, APinnedLanguageIsShownWhicheverLocaleIsSelected) {
    options.language = "de";
    auto& localization = Use<Localization>();
    EXPECT_THAT(localization.Locales(), testing::ElementsAre("zh", "en", "de", "ja", "ko", "ru"));
    localization.SelectLocale(1);
    EXPECT_EQ(localization.SelectedLocale(), "en");
    EXPECT_EQ(localization.Text("quit.yes"), "Ja");
}

TEST_F(StringTablesTest, AKeyedTextFollowsTheLocaleUntilCodeWritesIt) {
    options.language.clear();
    Add("- {name: Label, UiText: {key: quit.yes}}");
    auto& label = Find<UiText>("/Label");
    Use<Localization>().SelectLocale(2);
    EXPECT_EQ(label.Text(), "Ja");

    label.SetText("7");
    Use<Localization>().SelectLocale(1);
    EXPECT_EQ(label.Text(), "7");
}

}  // namespace
}  // namespace quendrel
