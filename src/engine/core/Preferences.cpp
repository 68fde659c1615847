/*
 * Holds integers and strings by key in memory, reads them from a JSON file on construction, and
 * writes them back on Save or, if something changed since, on destruction. Saving fills a
 * temporary file beside the real one and renames it into place, so a write that fails midway
 * leaves the old file as it was.
 */
#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace quendrel {
namespace {

bool WriteAndSync(const std::string& path, const std::string& text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    // A short write counts as a failure. The sync comes before the caller's rename, or a crash
    // could leave the real name on data that never reached the disk.
    const bool isWhole = write(file, text.data(), text.size()) == std::ssize(text) && fsync(file) == 0;
    // close stands first so that the descriptor is released even when the write failed.
    return close(file) == 0 && isWhole;
}

// Tells whether a number survives as an int: 3000000000 is refused instead of wrapping to a
// negative value, and so is a fraction.
bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code error;
    // A file that does not exist is no error; the values just start empty.
    if (!std::filesystem::is_regular_file(_file, error) || Read()) return;
    const std::string aside = _file.string() + ".bad";
    // Moved away so that the next save does not overwrite what may still be mended by hand.
    std::filesystem::rename(_file, aside, error);
    Log::Warning("{}: the preferences cannot be read, so the defaults are used; {}", _file.string(),
                 error ? "the file stays where it is" : "the file is kept as " + aside);
}

Preferences::~Preferences() {
    if (_isDirty) Save();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    // Null for a missing key and also for one that holds a string, so both get the fallback.
    const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = _values.find(key);
    const std::string* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _isDirty = true;
}

// Deleting an unknown key calls for no save, and a change already pending stays marked.
void Preferences::DeleteKey(const std::string& key) { _isDirty |= _values.erase(key) > 0; }

void Preferences::Save() {
    _isDirty = false;
    // Without a path the preferences live in memory only.
    if (_file.empty()) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : _values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);

    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    const std::string temporary = _file.string() + ".tmp";
    if (WriteAndSync(temporary, json.dump(2) + '\n') && std::rename(temporary.c_str(), _file.c_str()) == 0) return;
    Log::Error("{}: the preferences could not be saved: {}", _file.string(), std::strerror(errno));
    unlink(temporary.c_str());
}

bool Preferences::Read() {
    std::ifstream stream(_file);
    // Told not to throw, the parser returns a discarded value for broken or empty text, which is
    // no object and fails the next test.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object()) return false;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) _values[key] = value.get<std::string>();
        // Other kinds of value and numbers beyond int are passed over without failing the read.
        if (FitsInt(value)) _values[key] = value.get<int>();
    }
    return true;
}

}  // namespace quendrel
