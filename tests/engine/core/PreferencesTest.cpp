/*
 * Checks what stored preferences give back after a restart, from a damaged file and after a save
 * that fails.
 */
#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

namespace quendrel {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ValuesSurviveARestartAndWrongTypesCountAsAbsent) {
    // Huge is 2 to the 32nd, more than 32 bits hold, and Half is not whole, so neither can be read
    // as an int.
    files.Write("preferences.json", R"({"Text": "five", "Huge": 4294967296, "Half": 0.5, "List": [1], "Low": -3})");
    Use<Preferences>().SetInt("Volume", 7);
    // No Save is called here, so the restart itself must keep Volume.
    Restart();

    const auto& preferences = Use<Preferences>();
    EXPECT_EQ(preferences.GetInt("Volume", 5), 7);
    EXPECT_EQ(preferences.GetInt("Low", 5), -3);
    for (const char* key : {"Text", "Huge", "Half", "List", "Missing"}) EXPECT_EQ(preferences.GetInt(key, 5), 5) << key;
    EXPECT_EQ(preferences.GetString("Text"), "five");
    EXPECT_EQ(preferences.GetString("Volume", "none"), "none");
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAside) {
    files.Write("preferences.json", R"({"Volume": 9)");
    EXPECT_EQ(Use<Preferences>().GetInt("Volume", 5), 5);
    EXPECT_EQ(log.Take(LogLevel::Warning, "preferences.json.bad"), 1);
    EXPECT_TRUE(exists(files.Path() / "preferences.json.bad"));
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndLeavesTheOldFileWhole) {
    files.Write("preferences.json", R"({"Volume": 9})");
    // Writing a file inside makes preferences.json.tmp a folder, which blocks the save while the
    // old file stays as it was.
    files.Write("preferences.json.tmp/in-the-way", "");
    Use<Preferences>().SetInt("Volume", 1);
    Use<Preferences>().Save();
    EXPECT_EQ(log.Take(LogLevel::Error, "could not be saved"), 1);
    Restart();
    EXPECT_EQ(Use<Preferences>().GetInt("Volume", 5), 9);
}

}  // namespace
}  // namespace quendrel
