/*
 * Builds the registry once, on first use, with the engine's types ahead of the game's own, and
 * finds the data folder from the running program's path.
 */
#include "app/GameTypes.h"

#include "engine/Engine.h"
#include "engine/data/Registry.h"
#include "player/PlayerTypes.h"
#include "shell/ShellTypes.h"
#include "shop/ShopTypes.h"

namespace quendrel {

const Registry& GameTypes() {
    static const Registry registry = [] {
        Registry types;
        RegisterEngineTypes(types);
        RegisterPlayerTypes(types);
        RegisterShellTypes(types);
        RegisterShopTypes(types);
        return types;
    }();
    return registry;
}

std::filesystem::path ShippedDataFolder() {
    // From `/q/build/bin/quendrel` this gives `/q/build/bin`, and the next line `/q/data`.
    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return buildFolder.parent_path().parent_path() / "data";
}

}  // namespace quendrel
