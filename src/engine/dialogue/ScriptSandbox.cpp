/*
 * Runs each script in a fresh Lua state: variables and game functions go in as globals, the text
 * runs, and the plain globals are copied back out. `Run` puts an `Interpreter` on the stack, whose
 * `Execute` does all of this inside one protected call. `Allocate` and a count hook hold it to its
 * budget. Variables are written back only after the script has succeeded, so a failing one leaves
 * them as they were.
 */
#include "engine/dialogue/ScriptSandbox.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "engine/core/Log.h"

namespace quendrel {
namespace {

constexpr int kMostInstructions = 10'000;
constexpr std::size_t kMostBytes = 256 * 1024;

// Goes by the actual type, as `lua_isnumber` would also accept the text "5". Tables and functions
// come out as the empty value.
ScriptValue ValueAt(lua_State* lua, int index) {
    switch (lua_type(lua, index)) {
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return lua_tonumber(lua, index);
        case LUA_TSTRING: return std::string(lua_tostring(lua, index));
        default: return {};
    }
}

void Push(lua_State* lua, const ScriptValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) {
        lua_pushboolean(lua, *flag);
    } else if (const auto* number = std::get_if<double>(&value)) {
        lua_pushnumber(lua, *number);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        lua_pushstring(lua, text->c_str());
    } else {
        lua_pushnil(lua);
    }
}

/// Opens a standard library and strikes out all of it but `kept`.
void OpenPartOf(lua_State* lua, const char* name, lua_CFunction open, std::initializer_list<std::string_view> kept) {
    luaL_requiref(lua, name, open, 1);
    // Lua allows a field to be set to nil during a walk. The key is copied, as `lua_rawset` pops
    // the one it uses and `lua_next` needs the other to go on.
    for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
        lua_pop(lua, 1);
        if (std::ranges::find(kept, lua_tostring(lua, -1)) != kept.end()) continue;
        lua_pushvalue(lua, -1);
        lua_pushnil(lua);
        lua_rawset(lua, -4);
    }
    lua_pop(lua, 1);
}

}  // namespace

class ScriptSandbox::Interpreter {
public:
    Interpreter(ScriptSandbox& sandbox, const std::string& script) : _sandbox(sandbox), _script(script) {}
    Interpreter(const Interpreter&) = delete;
    ~Interpreter() { lua_close(_lua); }

    /// Even the setting up is a protected call, for it can run out of memory.
    bool Run() {
        lua_pushcfunction(_lua, [](lua_State* lua) { return Of(lua).Execute(); });
        return lua_pcall(_lua, 0, 1, 0) == LUA_OK;
    }

    ScriptValue Result() const { return ValueAt(_lua, -1); }
    std::string Problem() const { return lua_type(_lua, -1) == LUA_TSTRING ? lua_tostring(_lua, -1) : "an error"; }

private:
    // The allocator's user data is the `this` given to `lua_newstate`, so plain C callbacks find
    // their interpreter without a global.
    static Interpreter& Of(lua_State* lua) {
        void* self = nullptr;
        lua_getallocf(lua, &self);
        return *static_cast<Interpreter*>(self);
    }

    // Refuses a request that would exceed the budget by answering null, which Lua treats as
    // running out of memory. With 262,000 bytes in use, growing a block from 100 to 300 leaves
    // 261,900 for the others and room for 244, so it fails. For a new block Lua passes a type code
    // in `oldSize`, not a size, so that counts as 0.
    static void* Allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
        std::size_t& used = static_cast<Interpreter*>(self)->_bytesUsed;
        const std::size_t others = used - (block ? oldSize : 0);
        if (newSize > kMostBytes - others) return nullptr;
        used = others + newSize;
        if (newSize > 0) return std::realloc(block, newSize);
        std::free(block);
        return nullptr;
    }

    static int CallGame(lua_State* lua) {
        const char* name = lua_tostring(lua, lua_upvalueindex(1));
        const auto& functions = Of(lua)._sandbox._functions;
        const auto found = functions.find(name);
        // Asked again here, since the owner may have gone or the name been undefined after
        // `SetGlobals` ran.
        if (found == functions.end() || !found->second.owner) return luaL_error(lua, "%s is gone", name);

        const Function function = found->second;  // A copy, for the call may unregister it.
        ScriptValue result;
        Guarded(*function.owner, [&] { result = function.call(ValueAt(lua, 1)); });
        Push(lua, result);
        return 1;
    }

    int Execute() {
        // Left out besides the obvious: `pcall` and metatables, which could outlive the budget; patterns and
        // `string.rep`, which spin where no instruction is counted; `pairs` and `math.random`, which differ by run.
        OpenPartOf(_lua, LUA_GNAME, luaopen_base, {"assert", "error", "ipairs", "tonumber", "tostring", "type"});
        OpenPartOf(_lua, LUA_MATHLIBNAME, luaopen_math, {"abs", "ceil", "floor", "max", "min"});
        OpenPartOf(_lua, LUA_STRLIBNAME, luaopen_string, {"len", "lower", "sub", "upper"});
        SetGlobals();

        const auto giveUp = [](lua_State* lua, lua_Debug*) { luaL_error(lua, "it runs for too long"); };
        lua_sethook(_lua, giveUp, LUA_MASKCOUNT, kMostInstructions);
        // Mode "t" takes source text only and refuses precompiled chunks, which Lua does not
        // verify.
        if (luaL_loadbufferx(_lua, _script.data(), _script.size(), "=script", "t") != LUA_OK) return lua_error(_lua);
        lua_call(_lua, 0, 1);
        KeepVariables();
        return 1;
    }

    void SetGlobals() {
        for (const auto& [name, value] : _sandbox._variables) {
            Push(_lua, value);
            lua_setglobal(_lua, name.c_str());
        }
        // Functions go in last, so one that shares its name with a variable hides it.
        for (const auto& [name, function] : _sandbox._functions) {
            if (!function.owner) continue;
            lua_pushstring(_lua, name.c_str());
            lua_pushcclosure(_lua, CallGame, 1);
            lua_setglobal(_lua, name.c_str());
        }
    }

    // Clearing first drops the variables that the script has set to nil. Library tables and
    // functions read as empty and are passed over. The stack ends as it began, since `Execute`
    // returns the value on top, the script's result.
    void KeepVariables() {
        _sandbox._variables.clear();
        lua_pushglobaltable(_lua);
        for (lua_pushnil(_lua); lua_next(_lua, -2) != 0; lua_pop(_lua, 1)) {
            ScriptValue value = ValueAt(_lua, -1);
            if (lua_type(_lua, -2) != LUA_TSTRING || std::holds_alternative<std::monostate>(value)) continue;
            _sandbox._variables[lua_tostring(_lua, -2)] = std::move(value);
        }
        lua_pop(_lua, 1);
    }

    ScriptSandbox& _sandbox;
    const std::string& _script;
    // Declared before `_lua`, whose initialiser already calls `Allocate` and counts here.
    std::size_t _bytesUsed = 0;
    lua_State* _lua = lua_newstate(Allocate, this);
};

std::optional<ScriptValue> ScriptSandbox::Run(const std::string& script) {
    Interpreter interpreter(*this, script);
    if (interpreter.Run()) return interpreter.Result();
    Log::Error("A conversation script was skipped: {}, in `{}`", interpreter.Problem(), script);
    return std::nullopt;
}

void ScriptSandbox::Define(const Trackable& owner, const std::string& name, ScriptFunction function) {
    _functions[name] = {owner, std::move(function)};
}

}  // namespace quendrel
