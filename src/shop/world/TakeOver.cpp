/*
 * Takes walking, view control and the crosshair from the player, and gives all three back.
 */
#include "shop/world/TakeOver.h"

#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void HoldPlayer(Player& player) {
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Busy);
    player.GetCameraLook()->DisableCameraControl();
    player.GetPlayerUI()->HideCrosshair();
}

void ReleasePlayer(Player& player) {
    // Nothing is remembered from HoldPlayer: the state becomes Normal, whatever it was before the
    // hold.
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Normal);
    player.GetCameraLook()->EnableCameraControl();
    player.GetPlayerUI()->ShowCrosshair();
}

}  // namespace quendrel
