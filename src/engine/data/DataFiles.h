#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataNode.h"

namespace quendrel {

struct DataFile {
    std::string path;  ///< As messages name it.
    std::string bytes;
};

/// The data folders, seen as one: a name such as "scenes/MainMenu.yaml" means the first file so named.
/// No name leads out of them.
class DataFiles {
public:
    explicit DataFiles(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

    bool Exists(const std::string& name) const { return Locate(name).has_value(); }
    DataFile Read(const std::string& name) const;

    /// Each file is parsed once.
    const DataNode& Yaml(const std::string& name);

    /// The YAML file of `folder` that `name` names; it is `name`'s place that is blamed when there is none.
    const DataNode& Yaml(const std::string& folder, const DataNode& name);

    /// The YAML files in and below a folder, sorted, without their extension.
    std::vector<std::string> ListYaml(const std::string& folder) const;

private:
    std::optional<std::filesystem::path> Locate(const std::string& name) const;

    std::vector<std::filesystem::path> _folders;
    std::map<std::string, DataNode> _parsed;
};

}  // namespace quendrel
