/*
 * Replaces the day's scene file with an empty list in an overlay folder, and sets the player's
 * place and facing, keeping the height.
 */
#include "playtest/FreeShop.h"

#include "player/movement/Player.h"

namespace quendrel {

void LeaveOutTheDay(const TempFolder& overlay) { overlay.Write("scenes/shop/day.yaml", "[]"); }

void StartPlayerAt(const StartPlace& start) {
    SceneObject& player = Player::Instance->Object();
    player.SetPosition({start.place.x, player.Position().y, start.place.y});
    player.SetRotation(AngleAxis(start.yaw, kUp));
}

}  // namespace quendrel
