/*
 * Turns names and inline maps into assets that are built once and then found by name. Both loaders
 * look in `_assets` first, then build the object and hand it to Add, which stores it. Described
 * assets are filled through their TypeInfo after they are stored, and filling may load further
 * assets through the same library. File assets are already constructed from their bytes when they
 * are stored.
 */
#include "engine/data/AssetLibrary.h"

#include <fmt/core.h>

#include "engine/data/Registry.h"

namespace quendrel {

const DataAsset* AssetLibrary::Find(const std::string& name) const {
    const auto found = _assets.find(name);
    return found == _assets.end() ? nullptr : found->second.get();
}

const DataAsset& AssetLibrary::Add(const std::string& name, std::string_view typeName, std::unique_ptr<DataAsset> asset,
                                   const std::function<void()>& fill) {
    DataAsset& added = *(_assets[name] = std::move(asset));
    added._name = name;
    added._typeName = typeName;
    try {
        if (fill) fill();
        added.OnAfterDeserialize();
    } catch (...) {
        // A half-filled asset must not be found by a later load; references already taken to it
        // test dead from here on.
        _assets.erase(name);
        throw;
    }
    return added;
}

const DataAsset& AssetLibrary::LoadFile(const DataNode& name, std::string_view typeName,
                                        std::span<const std::string_view> extensions, Decode decode) {
    // The known asset is returned whatever its type, since Load casts it afterwards.
    if (const DataAsset* known = Find(name.Text())) return *known;
    const auto& files = _services.Use<DataFiles>();
    // The first extension that exists wins, so their order is a preference.
    for (const std::string_view extension : extensions) {
        const std::string file = name.Text() + std::string(extension);
        if (files.Exists(file)) return Add(name.Text(), typeName, decode(_services, files.Read(file)), {});
    }
    name.Expected(fmt::format("the name of a {} file in the data folder", extensions.front()));
}

const DataAsset& AssetLibrary::LoadDescribed(const DataNode& node, const TypeInfo& wanted) {
    const auto inlineName = [&] {
        // The first inline map becomes "inline asset 0". A node seen before keeps its earlier
        // name, and so leads back to the same asset.
        const std::string fresh = fmt::format("inline asset {}", _inlineNames.size());
        return _inlineNames.try_emplace(node.Identity(), node, fresh).first->second.second;
    };
    const std::string name = node.IsMap() ? inlineName() : node.Text();
    if (const DataAsset* known = Find(name)) return *known;

    auto& files = _services.Use<DataFiles>();
    if (!node.IsMap() && !files.Exists(name + ".yaml")) {
        node.Expected(fmt::format("the name of an asset of type {}", wanted.name));
    }
    // A std::map keeps its entries in place, so this reference outlasts other files parsed while
    // the fields are read.
    const DataNode& fields = node.IsMap() ? node : files.Yaml(name + ".yaml");
    const DataNode* typeName = fields.Find("type");
    const TypeInfo* type = typeName ? _services.Use<Registry>().Find(typeName->Text()) : &wanted;
    std::unique_ptr<Trackable> made = type && type->create ? type->create() : nullptr;
    auto* asset = dynamic_cast<DataAsset*>(made.get());
    if (!asset) (typeName ? *typeName : fields).Expected(fmt::format("a `type` that is a kind of {}", wanted.name));

    return Add(name, type->name, std::unique_ptr<DataAsset>(static_cast<DataAsset*>(made.release())), [&] {
        // The cast to a void pointer gives the start of the whole object, which may differ from
        // that of its DataAsset part.
        type->ReadFields(dynamic_cast<void*>(asset), fields, Reader{_services}, "type");
        type->RunChecks(dynamic_cast<void*>(asset), fields);
    });
}

std::vector<std::string> AssetLibrary::NamesOfType(const std::string& folder, bool (*matches)(const Trackable&)) const {
    auto& files = _services.Use<DataFiles>();
    std::vector<std::string> names = files.ListYaml(folder);
    std::erase_if(names, [&](const std::string& name) {
        const DataNode& root = files.Yaml(name + ".yaml");
        const DataNode* typeName = root.IsMap() ? root.Find("type") : nullptr;
        const TypeInfo* type = typeName ? _services.Use<Registry>().Find(typeName->Text()) : nullptr;
        // A sample is created only to test its dynamic type, then discarded.
        return !type || !matches(*type->create());
    });
    return names;
}

}  // namespace quendrel
