/*
 * Keeps the log lines from construction on and turns the errors still held at destruction into
 * test failures.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace quendrel {

LogWatch::LogWatch() {
    Log::SetConsoleLevel(LogLevel::Warning);
    Log::OnLine.Subscribe(this, [this](const LogLine& line) { _lines.push_back(line); });
}

LogWatch::~LogWatch() {
    for (const LogLine& line : _lines) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << line.text << ' ' << line.context;
    }
}

int LogWatch::Take(LogLevel level, std::string_view text) {
    // Removing a line is what claims it, so a second call counts only later ones.
    return static_cast<int>(std::erase_if(
        _lines, [&](const LogLine& line) { return line.level == level && line.text.find(text) != std::string::npos; }));
}

}  // namespace quendrel
