#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Services.h"
#include "engine/data/Asset.h"
#include "engine/data/DataFiles.h"

namespace quendrel {

/// Loads each asset on first mention and keeps it. Assets may refer to each other in a circle.
class AssetLibrary : public Trackable {
public:
    explicit AssetLibrary(Services& services) : _services(services) {}

    /// `node` is the asset's name, or for a described asset the map of its fields.
    template <class T>
    Asset<T> Load(const DataNode& node) {
        const DataAsset* asset = nullptr;
        if constexpr (requires { T::kExtensions; }) {
            asset = &LoadFile(node, TypeName<T>(), T::kExtensions, [](Services& services, const DataFile& file) {
                return std::unique_ptr<DataAsset>(new T(services, file));
            });
        } else {
            asset = &LoadDescribed(node, TypeOf<T>());
        }
        const T* typed = dynamic_cast<const T*>(asset);
        if (!typed) node.Expected("an asset of type " + std::string(TypeName<T>()));
        return typed;
    }

    template <class T>
    Asset<T> Load(const std::string& name) {
        return Load<T>(DataNode::Parse(name, name));
    }

    /// Every asset in and below `folder` whose `type` is a `T`, in the order of their names.
    template <class T>
    std::vector<Asset<T>> LoadAll(const std::string& folder) {
        std::vector<Asset<T>> assets;
        for (const std::string& name :
             NamesOfType(folder, [](const Trackable& sample) { return dynamic_cast<const T*>(&sample) != nullptr; })) {
            assets.push_back(Load<T>(name));
        }
        return assets;
    }

    const DataAsset* Find(const std::string& name) const;

    /// Takes the asset in before `fill` reads it, so that what it refers to can refer back to it.
    const DataAsset& Add(const std::string& name, std::string_view typeName, std::unique_ptr<DataAsset> asset,
                         const std::function<void()>& fill);

private:
    using Decode = std::unique_ptr<DataAsset> (*)(Services&, const DataFile&);

    const DataAsset& LoadFile(const DataNode& name, std::string_view typeName,
                              std::span<const std::string_view> extensions, Decode decode);
    const DataAsset& LoadDescribed(const DataNode& node, const TypeInfo& wanted);
    std::vector<std::string> NamesOfType(const std::string& folder, bool (*matches)(const Trackable&)) const;

    Services& _services;
    std::map<std::string, std::unique_ptr<DataAsset>> _assets;
    std::map<const void*, std::pair<DataNode, std::string>>
        _inlineNames;  ///< Holds each node, so its key stays its own.
};

}  // namespace quendrel
