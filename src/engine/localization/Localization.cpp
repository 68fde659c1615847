/*
 * Loads one string table per listed locale and looks texts up in them. Codes and tables are filled
 * in step, so one index serves both, and the constructor refuses an empty list, which lets the
 * lookups use the front table unchecked.
 */
#include "engine/localization/Localization.h"

namespace quendrel {
namespace {

StringTable ReadTable(DataFiles& files, const std::string& code) {
    StringTable table;
    for (const std::string& name : files.ListYaml("strings/" + code)) {
        const DataFile file = files.Read(name + ".yaml");
        const DataNode texts = DataNode::Parse(file.bytes, file.path);
        for (const auto& [key, text] : texts.Entries()) {
            // A key repeated across a locale's files is an error, so the order of the files cannot
            // decide a text.
            if (!table.emplace(key.Text(), text.Text()).second) {
                key.Expected("a key that no other file of this table has");
            }
        }
    }
    return table;
}

}  // namespace

Localization::Localization(DataFiles& files, const std::string& pinnedCode) {
    const DataNode& locales = files.Yaml("locales.yaml");
    for (const DataNode& code : locales.Items()) {
        if (code.Text() == pinnedCode) _pinned = _codes.size();
        _codes.push_back(code.Text());
        _tables.push_back(ReadTable(files, code.Text()));
    }
    if (_codes.empty()) locales.Expected("at least one locale");
    if (!pinnedCode.empty() && !_pinned) locales.Fail("there is no language '" + pinnedCode + "' in this list");
}

// A negative index turns into a huge unsigned one, so a single comparison rejects both ends.
void Localization::SelectLocale(int index) {
    const auto wanted = static_cast<std::size_t>(index);
    if (wanted < _codes.size() && std::exchange(_selected, wanted) != wanted) OnLocaleChanged.Raise();
}

const std::string& Localization::Text(std::string_view key) const {
    // Static, because the caller gets a reference to it.
    static const std::string none;
    for (const StringTable* table : {&_tables[ShownIndex()], &_tables.front()}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    return none;
}

}  // namespace quendrel
