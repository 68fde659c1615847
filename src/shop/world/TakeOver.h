#pragma once

namespace quendrel {

class Player;

/// No walking, no looking and no crosshair, until `ReleasePlayer`.
void HoldPlayer(Player& player);
void ReleasePlayer(Player& player);

}  // namespace quendrel
