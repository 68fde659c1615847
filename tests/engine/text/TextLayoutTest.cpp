/*
 * Checks where lines break, how a text shrinks to fit, and how a full glyph atlas recovers, with
 * the real font but without an engine. Broken writes a layout back as text with its breaks marked,
 * to compare with the expected string.
 */
#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace quendrel {
namespace {

/// The text with a '|' wherever a line ends.
std::u32string Broken(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t index = 0; index < layout.letters.size(); ++index) {
        // A change of pen height marks a new line; a space or line feed stays on the line it ends.
        if (index > 0 && layout.letters[index].pen.y != layout.letters[index - 1].pen.y) text += U'|';
        text += layout.letters[index].code;
    }
    return text;
}

TEST(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
    // 44 units at size 10 hold four Chinese characters. A comma may not start a line, so 茶 moves
    // down with it.
    const struct {
        const char* text;
        const char32_t* expected;
    } cases[] = {
        {"one milk tea to go", U"one milk |tea to go"},
        {"我要一杯珍珠奶茶", U"我要一杯|珍珠奶茶"},
        {"一杯奶茶，谢谢", U"一杯奶|茶，谢谢"},
        {"차 밀크티를", U"차 |밀크티를"},
        {"a\n\nb", U"a\n|\n|b"},
        {"0000000000", U"0000000|000"},
        {"a\xE5\xA5z\x80", U"a\uFFFDz\uFFFD"},
    };
    Font font;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Broken(TextLayout(font, text, {.size = 10.0f}, {44.0f, 100.0f})), expected) << text;
    }
}

TEST(TextLayoutTest, ShrinksUntilItFitsWithWholeWordsButNotBelowItsLeastSize) {
    Font font;
    const TextStyle style{.size = 30.0f, .minSize = 8.0f};
    EXPECT_EQ(TextLayout(font, "Tee", style, {200.0f, 100.0f}).size, 30.0f);

    const TextLayout word(font, "Mausempfindlichkeit", style, {200.0f, 100.0f});
    EXPECT_EQ(word.letters.front().pen.y, word.letters.back().pen.y);
    // The lower bound catches a size smaller than it need be.
    EXPECT_THAT(word.extent.x, testing::AllOf(testing::Gt(185.0f), testing::Le(200.0f)));

    EXPECT_EQ(TextLayout(font, "Mausempfindlichkeit", style, {0.0f, 0.0f}).size, 8.0f);
}

TEST(GlyphAtlasTest, AGlyphThatFoundNoRoomAppearsInTheNextFrame) {
    Font font;
    GlyphAtlas atlas(font);
    // Large glyphs use up the atlas until an empty rectangle reports that code found no room.
    char32_t code = U'一';
    while (atlas.Find(code, 200).max != Vec2(0.0f)) ++code;

    atlas.MakeRoom();
    EXPECT_EQ(atlas.Edition(), 1);
    EXPECT_GT(atlas.Find(code, 200).max.x, 100.0f);
}

}  // namespace
}  // namespace quendrel
