#pragma once

#include <string>

#include "playtest/Driver.h"

namespace quendrel {

inline constexpr const char* kStepsHelp = R"(Steps, where THING is a path such as /Bell:
  wait:SECONDS      walk:X,Z | walk:THING      look:X,Y,Z | look:THING      select:THING
  use | use:THING   drop   pause   press:THING   key:CHARACTER   where   shot:FILE.png)";

/// Throws `std::invalid_argument` for what is no step.
void RunStep(Driver& driver, const std::string& step);

}  // namespace quendrel
