#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quendrel {

/// One seed gives one sequence, on every machine. The engine's own instance is for the game's logic alone:
/// what only the eye or the ear notices keeps another, so that a run is the same with or without a window.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Both ends included.
    float Range(float min, float max);

    /// From `min` up to but not including `end`; `min` when that leaves nothing.
    int Integer(int min, int end);

    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices.at(static_cast<std::size_t>(Integer(0, static_cast<int>(choices.size()))));
    }

    /// In the usual text form: 8-4-4-4-12 lower-case hexadecimal digits.
    std::string Guid();

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace quendrel
