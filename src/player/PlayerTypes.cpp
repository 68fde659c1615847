/*
 * Adds the player's motion, input, camera, movement, state, interaction and item types to the
 * registry it is given. It is a fixed list with one call for each type, and it keeps no state of
 * its own. Engine components that some of these depend on, such as Animator and the two springs,
 * are not added here.
 */
#include "player/PlayerTypes.h"

#include "engine/data/Registry.h"
#include "player/camera/AutoSetSpringComponentToParent.h"
#include "player/camera/CameraControl.h"
#include "player/camera/CameraFOV.h"
#include "player/camera/CameraLook.h"
#include "player/camera/CameraRootAnimations.h"
#include "player/camera/CameraTiltEffect.h"
#include "player/camera/EyeClearance.h"
#include "player/camera/Input_SlideOnImage.h"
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
#include "player/items/HandClearance.h"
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
#include "player/motion/AdditiveForceMotion.h"
#include "player/motion/BobMotion.h"
#include "player/motion/FallMotion.h"
#include "player/motion/GeneralMotionData.h"
#include "player/motion/JumpMotion.h"
#include "player/motion/LandMotion.h"
#include "player/motion/LookMotion.h"
#include "player/motion/MotionDataHandler.h"
#include "player/motion/MotionMixer.h"
#include "player/motion/MotionProfile.h"
#include "player/motion/NoiseMotion.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerCeilingChecker.h"
#include "player/movement/PlayerGameplayTags.h"
#include "player/movement/PlayerGroundChecker.h"
#include "player/movement/PlayerModifier.h"
#include "player/movement/PlayerMovement.h"
#include "player/state/CursorManager.h"
#include "player/state/PauseButton.h"
#include "player/state/PauseManager.h"

namespace quendrel {

// A new type needs both its header above and a line here. A missing header stops the build, but a
// missing line still compiles and simply leaves the type out of this list. Nothing remembers an
// earlier call, so a second one on the same registry repeats every Add.
void RegisterPlayerTypes(Registry& registry) {
    // Motion
    registry.Add<AdditiveForceMotion>();
    // No header above bears this name; the type comes in through one of the others, as
    // NoiseMotionData below does.
    registry.Add<BasicBobMotionData>();
    registry.Add<BobMotion>();
    registry.Add<FallMotion>();
    registry.Add<GeneralMotionData>();
    registry.Add<JumpMotion>();
    registry.Add<LandMotion>();
    registry.Add<LookMotion>();
    registry.Add<MotionDataHandler>();
    registry.Add<MotionMixer>();
    registry.Add<MotionProfile>();
    registry.Add<NoiseMotion>();
    registry.Add<NoiseMotionData>();

    // Input
    registry.Add<InputManager>();

    // Camera
    registry.Add<AutoSetSpringComponentToParent>();
    // Its schema asks for an Animator beside it and a Player above it, and it takes its other
    // partners from that player.
    registry.Add<CameraControl>();
    registry.Add<CameraFOV>();
    registry.Add<CameraLook>();
    // CameraControl reads the animated position and angles from this each frame, and reaches it
    // through the player.
    registry.Add<CameraRootAnimations>();
    registry.Add<CameraTiltEffect>();
    registry.Add<EyeClearance>();
    registry.Add<Input_SlideOnImage>();

    // Movement
    registry.Add<Player>();
    registry.Add<PlayerCeilingChecker>();
    registry.Add<PlayerGameplayTags>();
    registry.Add<PlayerGroundChecker>();
    registry.Add<PlayerModifier>();
    // Supplies CameraControl with the head position to follow and the height offset that it damps
    // separately.
    registry.Add<PlayerMovement>();

    // State
    registry.Add<CursorManager>();
    registry.Add<PauseButton>();
    registry.Add<PauseManager>();

    // Interaction
    registry.Add<InteractReceiver>();
    // Like InteractFeedback below, this has no header of its own name among the includes, so
    // removing one that looks unused can break this list.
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
    registry.Add<HandClearance>();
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
