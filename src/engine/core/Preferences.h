#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace quendrel {

/// The player's settings, kept as one JSON object. A value of the wrong type counts as absent.
class Preferences {
public:
    /// With an empty path nothing is read or written. A file that cannot be read is kept aside as FILE.bad.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// Saves what was set since the last save.
    ~Preferences();

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    int GetInt(const std::string& key, int fallback) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    void SetInt(const std::string& key, int value);
    void DeleteKey(const std::string& key);

    /// Whenever the process dies, the file is either the old one or the new one. A failure is logged.
    void Save();

private:
    bool Read();

    std::filesystem::path _file;
    std::map<std::string, std::variant<int, std::string>> _values;
    bool _isDirty = false;
};

}  // namespace quendrel
