#include "player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "player/input/InputManager.h"
#include "player/interaction/ControlHintSingle.h"
#include "player/interaction/FeedbackCue.h"
#include "player/interaction/InteractReceiver.h"
#include "player/interaction/PlayerInteractor.h"
#include "player/interaction/PlayerUI.h"
#include "player/items/ActionItem.h"
#include "player/items/ActionStore.h"
#include "player/items/DropHint.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InteractableItemPlacer.h"
#include "player/items/InteractablePickup.h"
#include "player/items/InteractablePickupBox.h"
#include "player/items/Inventory.h"
#include "player/items/ItemDropper.h"
#include "player/items/ItemPlacerSlot.h"
#include "player/items/Pickup.h"
#include "player/items/PickupSpawner.h"
#include "player/items/RunOverPickup.h"
#include "player/items/WeaponHand.h"

namespace quendrel {

void RegisterPlayerTypes(Registry& registry) {
    // Input
    registry.Add<InputManager>();

    // Interaction
    registry.Add<InteractReceiver>();
    registry.Add<CombinedFeedback>();
    registry.Add<ControlHintSingle>();
    registry.Add<InteractFeedback>();
    registry.Add<PlayerInteractor>();
    registry.Add<PlayerUI>();

    // Items
    registry.Add<ActionItem>();
    registry.Add<ActionStore>();
    registry.Add<DropHint>();
    registry.Add<EquipableItem>();
    registry.Add<EquipableSwitcher>();
    registry.Add<InteractableItemPlacer>();
    registry.Add<InteractablePickup>();
    registry.Add<InteractablePickupBox>();
    registry.Add<Inventory>();
    registry.Add<ItemDropper>();
    registry.Add<ItemPlacerSlot>();
    registry.Add<Pickup>();
    registry.Add<PickupSpawner>();
    registry.Add<RunOverPickup>();
    registry.Add<WeaponHand>();
}

}  // namespace quendrel
