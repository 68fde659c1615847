/*
 * Finds files by relative name across the data folders, reads them whole, and keeps parsed YAML
 * for later calls. Exists and Read both go through Locate, so they agree on what a name means.
 * Parsed nodes are not removed or moved, so the references handed out last as long as this object.
 */
#include "engine/data/DataFiles.h"

#include <fstream>
#include <set>

#include "engine/data/DataError.h"

namespace quendrel {

namespace fs = std::filesystem;

DataFile DataFiles::Read(const std::string& name) const {
    const auto path = Locate(name);
    if (!path) throw DataError((_folders.back() / name).string(), "expected a file here");
    std::ifstream stream(*path, std::ios::binary | std::ios::ate);
    // Opened at its end, so the position is the size; a failed open gives -1.
    const std::streamsize size = stream.tellg();
    if (size < 0) throw DataError(path->string(), "cannot be read");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.seekg(0).read(bytes.data(), size)) throw DataError(path->string(), "cannot be read");
    return {path->string(), std::move(bytes)};
}

const DataNode& DataFiles::Yaml(const std::string& name) {
    if (const auto found = _parsed.find(name); found != _parsed.end()) return found->second;
    const DataFile file = Read(name);
    return _parsed.emplace(name, DataNode::Parse(file.bytes, file.path)).first->second;
}

const DataNode& DataFiles::Yaml(const std::string& folder, const DataNode& name) {
    const std::string file = folder + "/" + name.Text() + ".yaml";
    if (!_parsed.contains(file) && !Exists(file)) name.Expected("the name of a file in " + folder + "/");
    return Yaml(file);
}

std::vector<std::string> DataFiles::ListYaml(const std::string& folder) const {
    // The set sorts the names and merges a file found in several folders.
    std::set<std::string> names;
    for (const fs::path& root : _folders) {
        // With an error code, a folder absent from one root yields nothing instead of throwing.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() != ".yaml") continue;
            // "data/items/cup.yaml" under the root "data" becomes "items/cup".
            names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<fs::path> DataFiles::Locate(const std::string& name) const {
    // An absolute name would replace the root when joined. Any ".." is refused, even inside a name
    // such as "a..b".
    if (name.starts_with('/') || name.find("..") != std::string::npos) return std::nullopt;
    for (const fs::path& root : _folders) {
        if (std::error_code error; fs::is_regular_file(root / name, error)) return root / name;
    }
    return std::nullopt;
}

}  // namespace quendrel
