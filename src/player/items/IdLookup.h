#pragma once

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"

namespace quendrel {

inline void FillBlankId(std::string& id, Random& random) {
    if (id.find_first_not_of(" \t\n\v\f\r") == std::string::npos) id = random.Guid();
}

/// Finds the assets of one folder by their identifiers. It reads them on first use, and again for each new engine.
template <class T>
class IdLookup {
public:
    using IdOf = const std::string& (T::*)() const;

    IdLookup(std::string folder, IdOf idOf) : _folder(std::move(folder)), _idOf(idOf) {}

    /// Empty for an identifier that no asset has. Of two that share one, the first by name wins.
    Asset<T> Find(Services& services, const std::string& id) {
        auto& library = services.Use<AssetLibrary>();
        if (_library != &library) Fill(library);
        const auto found = _assets.find(id);
        return found == _assets.end() ? nullptr : found->second;
    }

private:
    void Fill(AssetLibrary& library) {
        _assets.clear();
        for (const Asset<T>& asset : library.LoadAll<T>(_folder)) {
            const std::string& id = (*asset.*_idOf)();
            if (id.empty()) continue;
            const auto [entry, isNew] = _assets.emplace(id, asset);
            if (!isNew) {
                Log::Error("Looks like there's a duplicate Corvane.UI.InventorySystem ID for objects: {} and {}",
                           entry->second->Label(), asset->Label());
            }
        }
        _library = library;
    }

    std::string _folder;
    IdOf _idOf;
    Ref<AssetLibrary> _library;  ///< The owner of what is cached.
    std::map<std::string, Asset<T>> _assets;
};

}  // namespace quendrel
