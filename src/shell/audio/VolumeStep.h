#pragma once

#include <limits>

// The player sets each volume in whole steps. A stored step outside the range is used as it is.
namespace quendrel::volume_step {

inline constexpr int kDefault = 5;
inline constexpr int kLoudest = 10;

constexpr int Above(int step) { return step == kLoudest || step == std::numeric_limits<int>::max() ? step : step + 1; }
constexpr int Below(int step) { return step == 0 || step == std::numeric_limits<int>::min() ? step : step - 1; }
constexpr float Level(int step, float multiplier) { return static_cast<float>(step) / kLoudest * multiplier; }

}  // namespace quendrel::volume_step
