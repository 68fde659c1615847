#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/data/Described.h"

namespace quendrel {

/// Shared, read-only data that is loaded once and lives as long as the engine.
///
/// An asset either describes its fields, and is then a YAML file or a map written where it is used; or it
/// lists its `kExtensions` and is constructed from `(Services&, const DataFile&)`.
class DataAsset : public Trackable {
public:
    /// Its path in the data folder, without extension.
    const std::string& Name() const { return _name; }

    /// "items/cup (EquipableItem)"
    std::string Label() const override { return _name + " (" + std::string(_typeName) + ")"; }

    /// Called once its fields are read and checked.
    virtual void OnAfterDeserialize() {}

private:
    friend class AssetLibrary;

    std::string _name;
    std::string_view _typeName;
};

template <class T>
using Asset = Ref<const T>;

}  // namespace quendrel
