#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Trackable.h"

namespace quendrel {

class DataNode;
class SceneObject;
class Services;

/// What a value needs in order to resolve the names it is written with.
struct Reader {
    Services& services;
    SceneObject* object = nullptr;  ///< Where object paths start from; none in an asset.
};

/// From each object and component of an original to its copy.
using CloneMap = std::unordered_map<const Trackable*, Trackable*>;

/// How one C++ type is read and copied, with the type itself erased.
struct ValueType {
    void (*read)(void* value, const DataNode& node, const Reader& reader);
    void (*copy)(const void* from, void* to, const CloneMap& copies);
};

struct FieldInfo {
    std::string_view name;
    ValueType type;
    std::function<void*(void*)> locate;
    bool isRequired = false;
};

/// Something that an event list may call, with at most one constant argument.
struct OperationInfo {
    std::string_view name;
    std::function<void(Trackable& target, const std::any& argument)> call;
    std::any (*readArgument)(const DataNode& node, const Reader& reader) = nullptr;
    void (*relinkArgument)(std::any& argument, const CloneMap& copies) = nullptr;
};

struct CheckInfo {
    std::string_view field;  ///< Whose line is blamed; empty for the line of the whole.
    std::string expectation;
    std::function<bool(void*)> holds;
};

/// What a `Schema` has learnt about a component, an asset or a plain record.
struct TypeInfo {
    /// Leaves alone the field named `skipped`, which is the caller's to read.
    void ReadFields(void* instance, const DataNode& node, const Reader& reader, std::string_view skipped = {}) const;
    void RunChecks(void* instance, const DataNode& node) const;
    void CopyFields(const void* from, void* to, const CloneMap& copies) const;
    const OperationInfo* FindOperation(std::string_view operation) const;

    std::string_view name;
    bool isComponent = false;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<CheckInfo> checks;
    std::unique_ptr<Trackable> (*create)() = nullptr;  ///< For components and assets that are not abstract.
};

}  // namespace quendrel
