/*
 * Turns one seeded sequence into floats, integers and identifiers; each draw moves it on, so the
 * order of calls decides the results.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace quendrel {

float Random::Range(float min, float max) {
    constexpr float kLargest24Bits = 0xffffff;
    // The top 24 bits fit a float exactly, and 0xffffff divided by itself is 1, so `max` can come
    // out.
    return std::lerp(min, max, static_cast<float>(Next() >> 40) / kLargest24Bits);
}

int Random::Integer(int min, int end) {
    if (end <= min) return min;
    // Widened first, because -2000000000 to 2000000000 spans more than an int holds.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

std::string Random::Guid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Integer(0, 16)];
    }
    return guid;
}

// A counter put through a mixing function: neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace quendrel
