#pragma once

#include "playtest/day/DayRecord.h"

namespace quendrel {

/// What no night may show, however it was played. Each of these throws a `std::runtime_error` that says what.

/// As soon as a stage begins: the day has begun with the first, and gone on one stage at a time. A stage is passed
/// over only where the customer at the counter walked out before the order was in hand. Once the night is over, it
/// has come to the script's last stage too.
void MustBeInOrder(const std::vector<StageStart>& stages, bool isOver = false);

/// Whenever one is logged: only those that hostile play is bound to cause.
void MustBeExpected(const std::vector<std::string>& warnings);

/// Once the night is over: every order that was handed over was paid in full, and the register holds exactly
/// what the player took. What was left lying about is the player's loss.
void MustAddUp(const DayRecord& record);

}  // namespace quendrel
