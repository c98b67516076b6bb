/*
 * Checks how WritePlayerSettings puts the player settings into an ini file. The settings are
 * globals, so the fixture resets them before and after each test, and a test changes them before
 * it calls the writer. Results are compared byte for byte, which pins down key order, line endings
 * and untouched lines.
 */
#include "engine/settings/player_settings_file.h"

#include "engine/settings/settings.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::RecordingMessages;
using testing::TempDir;

class PlayerSettingsFile : public ::testing::Test {
protected:
    void SetUp() override { RestoreDefaultSettings(); }
    void TearDown() override { RestoreDefaultSettings(); }

    TempDir dir;
    RecordingMessages messages;
};

TEST_F(PlayerSettingsFile, DefaultsGiveTheSixKeysInOrder) {
    const std::string name = dir.file(PlayerSettingsFileName);
    WritePlayerSettings(name);
    EXPECT_EQ(ReadFileBytes(name), "[Player]\n"
                                   "SmoothScale=1\n"
                                   "HideMouseCursor=0\n"
                                   "ShowErrorInShow=0\n"
                                   "LogoPause=5000\n"
                                   "ChooseNewVistrelAfterExit=0\n"
                                   "DontShowInfoBtn=0\n");
}

TEST_F(PlayerSettingsFile, ReplacesItsKeysAndKeepsTheRest) {
    // The section and key differ in case from the writer's own names, yet must be found:
    // logopause=0 becomes LogoPause=2000 on its old line, while Extra stays and the five absent
    // keys follow it in their usual order. The new lines take over the file's CRLF endings.
    const std::string name = dir.write("VistrelPlayer.ini", "[Info]\r\n"
                                                            "Made=by hand\r\n"
                                                            "[player]\r\n"
                                                            "logopause=0\r\n"
                                                            "Extra=1\r\n");
    SmoothScale = false;
    HideMouseCursor = true;
    LogoPause = 2000;
    WritePlayerSettings(name);
    EXPECT_EQ(ReadFileBytes(name), "[Info]\r\n"
                                   "Made=by hand\r\n"
                                   "[player]\r\n"
                                   "LogoPause=2000\r\n"
                                   "Extra=1\r\n"
                                   "SmoothScale=0\r\n"
                                   "HideMouseCursor=1\r\n"
                                   "ShowErrorInShow=0\r\n"
                                   "ChooseNewVistrelAfterExit=0\r\n"
                                   "DontShowInfoBtn=0\r\n");
}

TEST_F(PlayerSettingsFile, AnUnwritableFileChangesNothingAndReportsNothing) {
    // The default LogoPause is 5000, so a write that got through would show up against the 0
    // stored here.
    const std::string readOnly = dir.write("VistrelPlayer.ini", "[Player]\nLogoPause=0\n");
    fs::permissions(readOnly, fs::perms(0444));
    EXPECT_NO_THROW(WritePlayerSettings(readOnly));
    EXPECT_EQ(ReadFileBytes(readOnly), "[Player]\nLogoPause=0\n");

    // The parent directory does not exist, and the writer must not create it.
    EXPECT_NO_THROW(WritePlayerSettings(dir.file("missing/VistrelPlayer.ini")));
    EXPECT_FALSE(fs::exists(dir.file("missing")));
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace vistrel
