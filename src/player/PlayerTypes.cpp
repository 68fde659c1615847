#include "player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "player/interaction/InteractReceiver.h"

namespace quendrel {

void RegisterPlayerTypes(Registry& registry) {
    // Interaction
    registry.Add<InteractReceiver>();
}

}  // namespace quendrel
