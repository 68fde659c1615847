#pragma once

#include "player/camera/CameraLook.h"
#include "player/interaction/PlayerUI.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

/// For the day's opening and its end: no walking, no looking, no crosshair.
inline void HoldPlayer(Player& player) {
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Busy);
    player.GetCameraLook()->DisableCameraControl();
    player.GetPlayerUI()->HideCrosshair();
}

inline void ReleasePlayer(Player& player) {
    player.GetPlayerMovement()->SetMovementState(PlayerMovement::MovementState::Normal);
    player.GetCameraLook()->EnableCameraControl();
    player.GetPlayerUI()->ShowCrosshair();
}

}  // namespace quendrel
