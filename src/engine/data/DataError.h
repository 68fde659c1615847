#pragma once

#include <stdexcept>
#include <string>

namespace quendrel {

/// Something wrong in a data file. It stops the load; its text is the one message that the player sees.
class DataError final : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& problem) : std::runtime_error(file + ": " + problem) {}
    DataError(const std::string& file, int line, const std::string& problem)
        : DataError(file + ":" + std::to_string(line), problem) {}
};

}  // namespace quendrel
