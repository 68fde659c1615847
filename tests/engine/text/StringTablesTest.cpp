/*
 * Checks the string tables against the font and the line breaker, locale by locale, and then how a
 * text picks its language. KeyNames finds the key names in a decoded text, and the width test lays
 * that text out at many widths to see that no name is split. Spans count characters, as do the
 * letters of a TextLayout, so the one can index the other.
 */
#include "engine/localization/Localization.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiText.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using StringTablesTest = EngineTest;

// Half open: end is one past the last character.
struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// The names of keys in a text: runs of Latin capitals that touch no other Latin letter, as "WASD", and groups of
/// them with a space between, as "W A S D", which a reader takes as one name.
std::vector<Span> KeyNames(const std::u32string& text) {
    // Says no past the end of the text, so the callers need no bounds check of their own.
    const auto isCapital = [&text](std::size_t at) { return at < text.size() && text[at] >= U'A' && text[at] <= U'Z'; };
    const auto isLetter = [&text, &isCapital](std::size_t at) {
        return isCapital(at) || (at < text.size() && text[at] >= U'a' && text[at] <= U'z');
    };
    // Gives the end of the run of capitals that starts here, or the position itself if there is no
    // run, or a Latin letter touches it on either side: from 0, "WASD" gives 4 and "Tab" gives 0.
    const auto keyEnd = [&](std::size_t at) {
        if (!isCapital(at) || (at > 0 && isLetter(at - 1))) return at;
        std::size_t end = at;
        while (isCapital(end)) ++end;
        return isLetter(end) ? at : end;
    };
    std::vector<Span> names;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = keyEnd(at);
        if (end == at) continue;
        // Joins runs across a single space or no-break space: in "W A S D" the end moves from 1 to
        // 3, 5 and 7, which makes one span.
        while (end < text.size() && (text[end] == U' ' || text[end] == U'\u00A0') && keyEnd(end + 1) > end + 1) {
            end = keyEnd(end + 1);
        }
        names.push_back({at, end});
        // The loop's own step then skips the character at end. It cannot be a capital, so no name
        // is missed.
        at = end;
    }
    return names;
}

TEST_F(StringTablesTest, AKeyNameStaysOnOneLineAtEveryWidthThatHoldsIt) {
    const Localization& localization = Use<Localization>();
    const TextStyle style{.size = 10.0f};
    for (std::size_t locale = 0; locale < localization.Locales().size(); ++locale) {
        for (const auto& [key, text] : localization.Table(locale)) {
            const std::u32string letters = DecodeUtf8(text);
            for (const Span name : KeyNames(letters)) {
                float least = 0.0f;
                for (std::size_t at = name.begin; at < name.end; ++at) least += Use<Font>().Advance(letters[at]);
                // Advances are for size 1, so their sum times the size is the narrowest width that
                // holds the name. Any less would force a break.
                for (float width = least * style.size; width < 1000.0f; width += 4.0f) {
                    const TextLayout layout(Use<Font>(), text, style, {width, 1000.0f});
                    const float line = layout.letters[name.begin].pen.y;
                    const bool isWhole =
                        std::ranges::all_of(layout.letters.begin() + name.begin, layout.letters.begin() + name.end,
                                            [line](const TextLayout::Letter& letter) { return letter.pen.y == line; });
                    ASSERT_TRUE(isWhole) << key << " in " << localization.Locales()[locale] << " at " << width;
                }
            }
        }
    }
}

TEST_F(StringTablesTest, EveryTableHasEveryKeyAndTheFontEveryCharacter) {
    const Localization& localization = Use<Localization>();
    for (std::size_t locale = 0; locale < localization.Locales().size(); ++locale) {
        const std::string& code = localization.Locales()[locale];
        // Table 0 is the yardstick for missing keys; the loop after this one looks for surplus
        // ones.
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
    // The indices used here and in the next test rest on this order: 1 is en, 2 is de.
    EXPECT_THAT(localization.Locales(), testing::ElementsAre("zh", "en", "de", "ja", "ko", "ru"));
    localization.SelectLocale(1);
    EXPECT_EQ(localization.SelectedLocale(), "en");
    // The selection is recorded as en, yet the text stays German.
    EXPECT_EQ(localization.Text("quit.yes"), "Ja");
}

TEST_F(StringTablesTest, AKeyedTextFollowsTheLocaleUntilCodeWritesIt) {
    // A pinned language would keep SelectLocale from changing the text.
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
