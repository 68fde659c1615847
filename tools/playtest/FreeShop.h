#pragma once

#include "engine/core/Math.h"
#include "playtest/TempFolder.h"

namespace quendrel {

inline constexpr const char* kShopScene = "Quendrel";

struct StartPlace {
    Vec2 place{0.0f};  ///< (x, z)
    float yaw = 0.0f;  ///< Degrees: 0 faces +Z, 90 faces +X.
};

/// Makes `overlay`, as the first of the data folders, leave the day's script out of the shop. The player is then
/// free from the first frame.
void LeaveOutTheDay(const TempFolder& overlay);

/// Between loading the shop and its first frame.
void StartPlayerAt(const StartPlace& start);

}  // namespace quendrel
