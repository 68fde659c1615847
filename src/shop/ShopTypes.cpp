#include "shop/ShopTypes.h"

#include "engine/data/Registry.h"
#include "shop/world/InteractableToggle.h"

namespace quendrel {

void RegisterShopTypes(Registry& registry) {
    // World
    registry.Add<InteractableToggle>();
}

}  // namespace quendrel
