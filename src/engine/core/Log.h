#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/Event.h"

namespace quendrel {

enum class LogLevel { Info, Warning, Error, Silent };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;  ///< The label of the thing that the line is about, if any.
};

/// Writes lines of one level: `Log::Warning("No sound device")`, or with a context first.
template <LogLevel Level>
struct LogWriter {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const;

    template <class... Args>
    void operator()(const Trackable& context, fmt::format_string<Args...> format, Args&&... args) const;
};

class Log {
public:
    static constexpr LogWriter<LogLevel::Info> Info{};
    static constexpr LogWriter<LogLevel::Warning> Warning{};
    static constexpr LogWriter<LogLevel::Error> Error{};

    /// Every line, whatever the console shows.
    static inline Event<const LogLine&> OnLine;

    static void SetConsoleLevel(LogLevel lowest);
    static void Write(LogLevel level, const Trackable* context, fmt::string_view format, fmt::format_args args);
};

template <LogLevel Level>
template <class... Args>
void LogWriter<Level>::operator()(fmt::format_string<Args...> format, Args&&... args) const {
    Log::Write(Level, nullptr, format, fmt::make_format_args(args...));
}

template <LogLevel Level>
template <class... Args>
void LogWriter<Level>::operator()(const Trackable& context, fmt::format_string<Args...> format, Args&&... args) const {
    Log::Write(Level, &context, format, fmt::make_format_args(args...));
}

}  // namespace quendrel
