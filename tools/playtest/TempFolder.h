/*
 * Creates a new folder under the system's temporary one, and removes it with all its content when
 * the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace quendrel {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quendrel-XXXXXX";
        // `mkdtemp` writes the final name over the X's in `pattern`, which therefore has to be a
        // writable string.
        _path = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};

}  // namespace quendrel
