/*
 * Asks Linux's /proc for this process's memory use and age, and throws when the figure cannot be
 * read.
 */
#include "playtest/bench/Process.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quendrel {
namespace {

constexpr int kFieldsBeforeLaunchTime = 19;  // In /proc/self/stat, after the program's name.
constexpr double kKibInMib = 1024.0;

// Compares whole words, so the label needs its colon. The number after it is in KiB: 2048 gives
// 2.0.
double StatusMib(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kib = 0.0; word == label && status >> kib) return kib / kKibInMib;
    }
    throw std::runtime_error("The system does not tell how much memory is in use");
}

}  // namespace

double MillisecondsSinceLaunch() {
    timespec sinceBoot{};
    // The launch time is counted from boot as well, so the two can be subtracted. At 100 ticks a
    // second, a launch at tick 12345 is 123.45 s; read at 123.95 s, the answer is 500 ms.
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);

    std::ifstream stat("/proc/self/stat");
    std::string skipped;
    // The program's name stands in parentheses and may contain spaces, which would upset the
    // counting of fields.
    std::getline(stat, skipped, ')');
    for (int field = 0; field < kFieldsBeforeLaunchTime; ++field) stat >> skipped;
    double launchTicks = 0.0;
    if (!(stat >> launchTicks)) throw std::runtime_error("The system does not tell when the process was launched");

    const double now = static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9;
    return (now - launchTicks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

double ResidentMib() { return StatusMib("VmRSS:"); }

double PeakResidentMib() { return StatusMib("VmHWM:"); }

}  // namespace quendrel
