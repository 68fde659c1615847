/*
 * Holds the string tables of the locales against the keys in use, against one another and against
 * the letters of their languages. KeysInUse gathers key-shaped words from the shipped data and the
 * sources beside it, and the first test compares that set with the tables in both directions. The
 * other two tests look at the texts themselves and pass over the keys in kAlike. A locale's index
 * joins its code in Locales() to its Table(), and the code in turn picks the scripts in kScripts.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "app/GameTypes.h"
#include "engine/localization/Localization.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

// Texts that two tables may share: names, which each writes as its readers know them (the lady's is only question
// marks), and two words that Chinese and Japanese write alike.
const std::set<std::string> kAlike{
    "menu.title",  "speaker.george", "speaker.risa", "speaker.lady", "language.zh", "language.en",
    "language.de", "language.ja",    "language.ko",  "language.ru",  "day.title",   "thing.exit",
};

/// The letters that each language writes with, as ranges of code points.
struct Letters {
    char32_t from;
    char32_t to;
};
const std::vector<Letters> kLatin{{U'A', U'Z'}, {U'a', U'z'}, {U'\u00c0', U'\u017f'}};
const std::vector<Letters> kCyrillic{{U'\u0400', U'\u04ff'}};
const std::vector<Letters> kHan{{U'\u3400', U'\u4dbf'}, {U'\u4e00', U'\u9fff'}};
const std::vector<Letters> kKana{{U'\u3040', U'\u30ff'}};
const std::vector<Letters> kHangul{{U'\u1100', U'\u11ff'}, {U'\u3130', U'\u318f'}, {U'\uac00', U'\ud7af'}};
// The inner lists are alternatives, and one of them is enough. Japanese thus passes with kana or
// with Han characters alone, as a short label may have no kana.
const std::map<std::string, std::vector<std::vector<Letters>>> kScripts{
    {"zh", {kHan}}, {"en", {kLatin}}, {"de", {kLatin}}, {"ja", {kKana, kHan}}, {"ko", {kHangul}}, {"ru", {kCyrillic}},
};

// One letter is enough, so foreign words within a text do no harm, while an empty text has none
// and answers false.
bool HasAny(const std::u32string& text, const std::vector<Letters>& letters) {
    return std::ranges::any_of(text, [&](char32_t code) {
        return std::ranges::any_of(letters,
                                   [&](const Letters& range) { return range.from <= code && code <= range.to; });
    });
}

/// What has the form of a key in the code's strings and among the data's words outside the string tables.
std::set<std::string> KeysInUse() {
    const std::filesystem::path data = ShippedDataFolder();
    // At least one dot is needed, and capitals do not fit: menu.title has the form, menu and
    // Menu.title do not.
    const std::string key = R"(([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+))";
    const std::regex inCode('"' + key + '"');
    // The closing delimiter is only looked at, not consumed, so that it can open the next match:
    // in [a.b,c.d] the comma ends one key and begins the other.
    const std::regex inData(R"((?:^|[\s\[{,:]))" + key + R"((?=$|[\s\]},#]))");
    std::set<std::string> words;
    for (const std::filesystem::path& folder : {data, data.parent_path() / "src"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path& path = entry.path();
            const std::string extension = path.extension().string();
            if (!entry.is_regular_file() || (extension != ".yaml" && extension != ".cpp" && extension != ".h"))
                continue;
            // The tables themselves must not count as use, or every key in them would seem used
            // and the search for leftovers could not fail.
            if (std::filesystem::relative(path, data).native().starts_with("strings")) continue;
            std::ifstream file(path);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            const std::regex& form = extension == ".yaml" ? inData : inCode;
            for (auto word = std::sregex_iterator(text.begin(), text.end(), form); word != std::sregex_iterator();
                 ++word)
                words.insert((*word)[1].str());
        }
    }
    return words;
}

using TextsTest = EngineTest;

TEST_F(TextsTest, EveryTableHoldsTheKeysInUseAndNoOthers) {
    const Localization& localization = Use<Localization>();
    std::set<std::string> prefixes;
    // Other words, such as file names, can have the form of a key too. Only those whose first part
    // also begins a key of the first table are demanded: with menu.title in it, menu.other would
    // be a key, but notes.yaml would not.
    for (const auto& [key, text] : localization.Table(0)) prefixes.insert(key.substr(0, key.find('.')));
    const std::set<std::string> inUse = KeysInUse();
    for (std::size_t locale = 0; locale < localization.Locales().size(); ++locale) {
        const StringTable& table = localization.Table(locale);
        const std::string& code = localization.Locales()[locale];
        for (const std::string& word : inUse) {
            const bool isKey = prefixes.contains(word.substr(0, word.find('.')));
            EXPECT_TRUE(!isKey || table.contains(word)) << code << " lacks " << word;
        }
        for (const auto& [key, text] : table)
            EXPECT_TRUE(inUse.contains(key)) << code << " holds " << key << ", which nothing uses";
    }
}

TEST_F(TextsTest, EveryTableIsInALanguageOfItsOwn) {
    const Localization& localization = Use<Localization>();
    const std::size_t count = localization.Locales().size();
    for (std::size_t one = 0; one < count; ++one) {
        for (std::size_t other = one + 1; other < count; ++other) {
            for (const auto& [key, text] : localization.Table(one)) {
                if (kAlike.contains(key)) continue;
                const auto found = localization.Table(other).find(key);
                // A key that the other table lacks passes here; the first test reports it if it is
                // in use.
                EXPECT_TRUE(found == localization.Table(other).end() || found->second != text)
                    << key << " reads \"" << text << "\" in " << localization.Locales()[one] << " and "
                    << localization.Locales()[other];
            }
        }
    }
}

// A text that a translator left in another language shares no value with it, and yet is in the wrong letters.
TEST_F(TextsTest, EveryTableIsWrittenInTheLettersOfItsLanguage) {
    const Localization& localization = Use<Localization>();
    for (std::size_t locale = 0; locale < localization.Locales().size(); ++locale) {
        const std::string& code = localization.Locales()[locale];
        // A new locale needs an entry in kScripts. The assertion names the missing code before
        // at() could throw.
        ASSERT_TRUE(kScripts.contains(code)) << "No letters are known for " << code;
        const std::vector<std::vector<Letters>>& own = kScripts.at(code);
        for (const auto& [key, text] : localization.Table(locale)) {
            if (kAlike.contains(key)) continue;
            const std::u32string letters = DecodeUtf8(text);
            EXPECT_TRUE(std::ranges::any_of(own, [&](const auto& set) { return HasAny(letters, set); }))
                << key << " reads \"" << text << "\" in " << code;
        }
    }
}

}  // namespace
}  // namespace quendrel
