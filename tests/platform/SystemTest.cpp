/*
 * Checks what the game keeps on disk and what it reads at the start: preferences, the player's
 * settings, resource paths and web links. The fixture's folder stands for the player's own, and
 * Restart starts the engine again on the same folder, so values seen after it have come from the
 * files.
 */
#include <filesystem>

#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "platform/system/Resources.h"
#include "platform/system/Settings.h"
#include "support/EngineTest.h"

namespace {

using System = EngineTest;

TEST_F(System, PreferencesSurviveARestartAndArePrivate) {
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetString("name", "สไลม์");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), "สไลม์");
    // Asking for a text as a number gives the fallback, not a converted value.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folder.Path() + "/preferences.json").permissions(),
              perms::owner_read | perms::owner_write);
}

// Every write waits for the disk, in the middle of a frame.
TEST_F(System, PreferencesThatChangeBackAreNotWrittenAgain) {
    const std::string file = folder.Path() + "/preferences.json";
    Preferences::SetInt("dot", 1);
    Preferences::Flush();
    ASSERT_TRUE(Files::Exists(file));
    // With the file removed, a flush that writes shows by bringing it back. Going from 1 to 0 and
    // back to 1 leaves nothing to write.
    std::filesystem::remove(file);
    Preferences::SetInt("dot", 0);
    Preferences::SetInt("dot", 1);
    Preferences::Flush();
    EXPECT_FALSE(Files::Exists(file));
    Preferences::SetInt("dot", 0);
    Preferences::Flush();
    EXPECT_EQ(Files::Read(file), R"({"dot":0})");
}

TEST_F(System, DamagedPreferencesAreSetAside) {
    Files::WritePrivate(folder.Path() + "/preferences.json", R"({"volume":)");
    Restart();
    EXPECT_FALSE(Preferences::Has("volume"));
    EXPECT_TRUE(WasLogged("damaged"));
    // The damaged text is kept word for word under another name, so nothing of the player's is
    // lost.
    EXPECT_EQ(Files::Read(folder.Path() + "/preferences.json.damaged"), R"({"volume":)");
}

TEST_F(System, ThePlayersSettingsWinAndBadOnesStopTheStart) {
    const std::string file = folder.Path() + "/settings.json";
    Files::WritePrivate(file, R"({"storeLink":"https://example.org/own"})");
    Restart();
    EXPECT_EQ(Settings::Get("storeLink"), "https://example.org/own");
    // In turn: unfinished JSON, a list in place of an object, an unknown name, and a value that is
    // not a text. Each stops the start.
    for (const char* bad : {"{", "[]", R"({"storeLnk":""})", R"({"storeLink":1})"}) {
        Files::WritePrivate(file, bad);
        EXPECT_THROW(Restart(), std::runtime_error) << bad;
    }
}

TEST_F(System, ResourcePathsCannotLeaveTheAssets) {
    EXPECT_TRUE(Resources::FindFile("settings.json"));
    EXPECT_FALSE(Resources::FindFile("../CMakeLists.txt"));
}

TEST_F(System, OnlyWebAndMailAddressesGoToTheDesktop) {
    Application::OpenUrl("https://example.org");
    EXPECT_FALSE(WasLogged("OpenUrl"));
    Application::OpenUrl("file:///etc/passwd");
    EXPECT_TRUE(WasLogged("nothing here opens file addresses"));
}

}  // namespace
