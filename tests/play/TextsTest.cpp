#include <fstream>
#include <regex>
#include <set>

#include "app/GameTypes.h"
#include "engine/localization/Localization.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

// Texts that two tables may share: names, which each writes as its readers know them (the lady's is only question
// marks), and two words that Chinese and Japanese write alike.
const std::set<std::string> kAlike{
    "menu.title",  "speaker.george", "speaker.risa", "speaker.lady", "language.zh", "language.en",
    "language.de", "language.ja",    "language.ko",  "language.ru",  "day.title",   "thing.exit",
};

/// What has the form of a key in the code's strings and among the data's words outside the string tables.
std::set<std::string> KeysInUse() {
    const std::filesystem::path data = ShippedDataFolder();
    const std::string key = R"(([a-z][a-z0-9_]*(?:\.[a-z0-9_]+)+))";
    const std::regex inCode('"' + key + '"');
    const std::regex inData(R"((?:^|[\s\[{,:]))" + key + R"((?=$|[\s\]},#]))");
    std::set<std::string> words;
    for (const std::filesystem::path& folder : {data, data.parent_path() / "src"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const std::filesystem::path& path = entry.path();
            const std::string extension = path.extension().string();
            if (!entry.is_regular_file() || (extension != ".yaml" && extension != ".cpp" && extension != ".h"))
                continue;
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
                EXPECT_TRUE(found == localization.Table(other).end() || found->second != text)
                    << key << " reads \"" << text << "\" in " << localization.Locales()[one] << " and "
                    << localization.Locales()[other];
            }
        }
    }
}

}  // namespace
}  // namespace quendrel
