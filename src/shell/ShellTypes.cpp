#include "shell/ShellTypes.h"

#include "engine/data/Registry.h"

namespace quendrel {

void RegisterShellTypes([[maybe_unused]] Registry& registry) {
    // Audio
    // Menus
}

}  // namespace quendrel
