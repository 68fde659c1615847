/*
 * Runs Lua scripts in a sandbox and checks that failures are undone and that functions defined
 * from C++ last as long as their owner.
 */
#include "engine/dialogue/ScriptSandbox.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using ScriptSandboxTest = EngineTest;

TEST_F(ScriptSandboxTest, AScriptThatMisbehavesIsLoggedAndLeavesNoTrace) {
    ScriptSandbox sandbox;
    sandbox.Run("cups = 1");
    // The ways to fail include bad syntax, an error value that is no text, a loop that pcall might
    // shield from being stopped, recursion without end, memory that doubles or is asked for at one
    // go, a finalizer that could run later, and library functions that reach outside.
    for (const std::string script : {
             "this is no Lua",
             "error({})",
             "while true do end",
             "while true do pcall(function() while true do end end) end",
             "local function f() return 1 + f() end f()",
             "local s = 'x' while true do s = s .. s end",
             "local s = (''):rep(1e18)",
             "string.find('aaaa', 'a*a*b')",
             "setmetatable({}, {__gc = function() while true do end end})",
             "io.open('/etc/passwd')",
             "os.exit()",
             "dofile('x')",
             "load('return 1')",
             "require('os')",
         }) {
        EXPECT_FALSE(sandbox.Run("cups = 2 " + script)) << script;
        EXPECT_EQ(log.Take(LogLevel::Error, "script was skipped"), 1) << script;
        // The 2 set before the failure must be gone, and the sandbox still usable.
        EXPECT_EQ(sandbox.Run("return cups"), ScriptValue(1.0)) << script;
    }
}

TEST_F(ScriptSandboxTest, AFunctionEndsWithItsOwnerAndOutlastsTheVariables) {
    ScriptSandbox sandbox;
    auto owner = std::make_unique<Trackable>();
    sandbox.Define(*owner, "Echo", [](const ScriptValue& value) { return value; });
    sandbox.Run("name = Echo('Risa') Echo = nil");
    EXPECT_EQ(sandbox.Run("return name:upper()"), ScriptValue("RISA"));

    // The script set Echo to nil, yet forgetting the variables brings it back while name is lost.
    sandbox.ForgetVariables();
    EXPECT_EQ(sandbox.Run("return Echo(name == nil)"), ScriptValue(true));

    owner.reset();
    EXPECT_EQ(sandbox.Run("return Echo == nil"), ScriptValue(true));
}

}  // namespace
}  // namespace quendrel
