#pragma once

#include "playtest/Setup.h"
#include "playtest/day/DayBot.h"

namespace quendrel {

inline constexpr const char* kMenuScene = "MainMenu";

struct DayRequest {
    LadyAnswer answer = LadyAnswer::Accept;
    std::filesystem::path shotsFolder;  ///< Empty for no pictures.
    int drawsEvery = 0;                 ///< Frames. With 0 only the pictures are drawn.
};

/// Plays one day in an engine of its own, reports a line for each stage, and answers the run's hash. It throws
/// unless the day reached the thank-you note, by every rule of a night (`Judge`), with the sum of the orders in the
/// register.
std::uint64_t PlayDay(Setup setup, const DayRequest& request, const std::function<void(const std::string&)>& report);

}  // namespace quendrel
