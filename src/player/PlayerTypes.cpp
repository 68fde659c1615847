#include "player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "player/input/InputManager.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

void RegisterPlayerTypes(Registry& registry) {
    // Input
    registry.Add<InputManager>();

    // Interaction
    registry.Add<InteractReceiver>();
}

}  // namespace quendrel
