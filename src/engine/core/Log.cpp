/*
 * Formats a line once, offers it to a single spdlog logger on standard error, then raises it to
 * the subscribers, even if the console's level hides it.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace quendrel {
namespace {

spdlog::logger& Console() {
    // Built on the first call, and once only, even if several threads arrive together.
    static spdlog::logger console = [] {
        spdlog::logger logger("quendrel", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger.set_pattern("%^%l%$: %v");
        return logger;
    }();
    return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
    // Indexed by the value of LogLevel, so the two must keep the same order.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::off};
    return kLevels[static_cast<std::size_t>(level)];
}

}  // namespace

void Log::SetConsoleLevel(LogLevel lowest) { Console().set_level(ConsoleLevel(lowest)); }

void Log::Write(LogLevel level, const Trackable* context, fmt::string_view format, fmt::format_args args) {
    const LogLine line{level, fmt::vformat(format, args), context ? context->Label() : ""};
    Console().log(ConsoleLevel(level), context ? fmt::format("{} ({})", line.text, line.context) : line.text);
    OnLine.Raise(line);
}

}  // namespace quendrel
