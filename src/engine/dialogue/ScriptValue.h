#pragma once

#include <functional>
#include <string>
#include <variant>

namespace quendrel {

/// What passes between a conversation's script and the game; nil is the empty alternative.
using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

/// Receives the first argument of the call.
using ScriptFunction = std::function<ScriptValue(const ScriptValue&)>;

}  // namespace quendrel
