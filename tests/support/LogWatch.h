#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace quendrel {

/// Collects the log, and fails the running test for each error that the test has not claimed.
class LogWatch final : public Trackable {
public:
    LogWatch();
    ~LogWatch() override;

    /// Claims the lines so far that contain `text`, and answers how many they were.
    int Take(LogLevel level, std::string_view text);

private:
    std::vector<LogLine> _lines;
};

}  // namespace quendrel
