#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/dialogue/ScriptValue.h"

namespace quendrel {

/// Runs the Lua of conversations, each script in a small interpreter of its own that has a budget of instructions
/// and memory, and no way to reach files, load code or catch an error.
///
/// The globals that a script leaves as booleans, numbers or texts are the variables that later scripts see.
class ScriptSandbox {
public:
    /// Answers what the script returns. One that fails is logged, changes no variable and answers nothing.
    std::optional<ScriptValue> Run(const std::string& script);

    void Define(const Trackable& owner, const std::string& name, ScriptFunction function);
    void Undefine(const std::string& name) { _functions.erase(name); }
    void ForgetVariables() { _variables.clear(); }

private:
    class Interpreter;

    struct Function {
        Ref<const Trackable> owner;
        ScriptFunction call;
    };

    std::map<std::string, Function> _functions;
    std::map<std::string, ScriptValue> _variables;
};

}  // namespace quendrel
