#pragma once

#include <stdexcept>

namespace quendrel {

/// The driver could not do what it was asked. The text says what that was, where the player stood and in what state.
class Stuck final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quendrel
