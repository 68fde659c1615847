#include "engine/Engine.h"
#include "engine/data/Registry.h"

namespace quendrel {

void RegisterEngineTypes([[maybe_unused]] Registry& registry) {
    // Animation
    // Audio
    // Camera
    // Dialogue
    // Navigation
    // Physics
    // Render
    // Interface
}

}  // namespace quendrel
