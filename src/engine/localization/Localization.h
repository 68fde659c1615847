#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/DataFiles.h"

namespace quendrel {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// The locales of locales.yaml, in its order, each with its string table: the files in strings/CODE/.
class Localization : public Trackable {
public:
    /// With a `pinnedCode`, texts come from that locale's table whichever locale is selected.
    Localization(DataFiles& files, const std::string& pinnedCode);

    const std::vector<std::string>& Locales() const { return _codes; }
    const std::string& SelectedLocale() const { return _codes[_selected]; }

    /// The locale whose table the texts come from: the pinned one, if any, else the selected one.
    std::size_t ShownIndex() const { return _pinned.value_or(_selected); }

    /// An index outside the list is ignored.
    void SelectLocale(int index);

    const StringTable& Table(std::size_t locale) const { return _tables.at(locale); }

    /// The first locale's table says which keys there are, and stands in where another lacks one.
    bool HasKey(std::string_view key) const { return _tables.front().contains(key); }
    const std::string& Text(std::string_view key) const;

    Event<> OnLocaleChanged;

private:
    std::vector<std::string> _codes;
    std::vector<StringTable> _tables;
    std::size_t _selected = 0;
    std::optional<std::size_t> _pinned;
};

}  // namespace quendrel
