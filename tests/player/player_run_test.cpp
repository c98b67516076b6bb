// The player's start-up over fake windows: which windows come in which order, the settings
// read before the window exists, the start logo's decision and the exit code of each road.
#include "player/player_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/settings/player_settings_file.h"
#include "engine/settings/settings.h"
#include "player/player_start.h"
#include "tests/player/player_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// Notes each call by name in the order it comes and answers with the values preset in its fields,
// so a test can compare the whole course of a start as one list.
class FakePlayerWindows final : public PlayerWindows {
public:
    std::string ChooseShowFile() override {
        calls.push_back("dialog");
        return chosen;
    }
    void CreateShowWindow() override {
        calls.push_back("window");
        // LogoPause is a global setting. Its value is copied at this moment to prove that the
        // settings file was read before the window was made, not just at some time during the run.
        logoPauseAtWindow = LogoPause;
    }
    void ShowStartLogo() override { calls.push_back("logo"); }
    bool PlayFile(const std::string& FileName) override {
        calls.push_back("play " + FileName);
        return loads;
    }
    int RunMessageLoop() override {
        calls.push_back("loop");
        return loopResult;
    }

    // Left empty, it stands for a cancelled dialog.
    std::string chosen;
    bool loads = true;
    int loopResult = PlayerExitOK;
    std::vector<std::string> calls;
    int32_t logoPauseAtWindow = -1;
};

class PlayerRunTest : public ::testing::Test {
protected:
    // The content "x" is no real show. It is enough that the file exists, because the fake
    // PlayFile never opens it.
    PlayerRunTest() {
        ApplicationTitle() = PlayerTitle;
        show = dir.write("Schau.vsq", "x");
    }
    void WriteSettings(const std::string& text) const {
        dir.write(PlayerSettingsFileName, "[Player]\n" + text);
    }

    // Comes first because config and settings below build their values from its path.
    testing::TempDir dir;
    // The user's own settings file, read when none stands beside the program.
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.file("config").c_str()};
    testing::ProgramFolderSettings settings{dir.path().string()};
    testing::RecordingMessages messages;
    FakePlayerWindows windows;
    std::string show;
};

TEST_F(PlayerRunTest, ACancelledDialogEndsAtOnceWithoutAWindow) {
    EXPECT_EQ(RunPlayer({}, windows), PlayerExitOK);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"dialog"});
    EXPECT_TRUE(messages.shown.empty());
}

// A path on the command line skips the dialog, and the check for the file comes before the window,
// so the list of calls stays empty.
TEST_F(PlayerRunTest, AMissingFileIsToldWithASingleCancelButtonAndEndsWithCode1) {
    const std::string missing = dir.file("fehlt.vsq");
    EXPECT_EQ(RunPlayer({missing}, windows), PlayerExitNoShow);
    EXPECT_TRUE(windows.calls.empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    const MessageRequest& box = messages.shown[0];
    EXPECT_EQ(box.text, "Die Datei \"" + missing + "\" wurde nicht gefunden!");
    EXPECT_EQ(box.caption, PlayerTitle);
    EXPECT_EQ(box.type, TMsgDlgType::mtError);
    EXPECT_EQ(box.buttons, static_cast<TMsgDlgButtons>(mbCancel));
}

TEST_F(PlayerRunTest, ASettledShowRunsTheWindowsInOrderAndEndsWithTheLoop) {
    windows.chosen = show;
    // A value unlike either exit code the other tests expect, to show that the loop's own result
    // is passed on.
    windows.loopResult = 7;
    EXPECT_EQ(RunPlayer({}, windows), 7);
    const std::vector<std::string> expected = {"dialog", "window", "logo", "play " + show, "loop"};
    EXPECT_EQ(windows.calls, expected);
}

// With the logo switched off, the calls are just the window and the failed play; the loop must not
// follow.
TEST_F(PlayerRunTest, AShowThatDoesNotLoadEndsWithCode1WithoutALoop) {
    windows.loads = false;
    WriteSettings("LogoPause=0\n");
    EXPECT_EQ(RunPlayer({show}, windows), PlayerExitNoShow);
    const std::vector<std::string> expected = {"window", "play " + show};
    EXPECT_EQ(windows.calls, expected);
}

TEST_F(PlayerRunTest, TheLogoFollowsTheSettingsFileReadBeforeTheWindow) {
    struct Case {
        const char* settings;
        int32_t pause;
        bool logo;
    };
    const Case cases[] = {
        {"", 5000, true},            // no key: the default
        {"LogoPause=0\n", 0, false}, // no start logo at all
        {"LogoPause=-5\n", -5, false},
        {"LogoPause=2000\n", 2000, true},
        {"LogoPause=zwei\n", 5000, true}, // no number: the default stays
    };
    for (const Case& c : cases) {
        // The settings are globals and a row may leave its key out or unreadable. Without this the
        // "zwei" row would start from the 2000 of the row before it and not from 5000.
        RestoreDefaultSettings();
        WriteSettings(c.settings);
        // The same fake serves every row, so a "logo" from an earlier row would otherwise be found
        // again.
        windows.calls.clear();
        EXPECT_EQ(RunPlayer({show}, windows), PlayerExitOK) << c.settings;
        EXPECT_EQ(windows.logoPauseAtWindow, c.pause) << c.settings;
        const bool logo =
            std::find(windows.calls.begin(), windows.calls.end(), "logo") != windows.calls.end();
        EXPECT_EQ(logo, c.logo) << c.settings;
        // The rule by itself: only a pause above zero shows the logo, so 0 and -5 both give false.
        EXPECT_EQ(ShowsStartLogo(c.pause), c.logo);
    }
}

TEST_F(PlayerRunTest, WithoutAFileBesideItTheUsersOwnCounts) {
    // This path lies under XDG_CONFIG_HOME, and no settings file stands in the program folder yet.
    dir.write("config/Velm-Software/Vistrel/" + PlayerSettingsFileName,
              "[Player]\nLogoPause=0\nSmoothScale=0\n");
    EXPECT_EQ(RunPlayer({show}, windows), PlayerExitOK);
    EXPECT_EQ(windows.logoPauseAtWindow, 0);
    EXPECT_FALSE(SmoothScale);

    // Now both files exist and the one beside the program wins outright. It has no SmoothScale
    // key, and the value stays at its default of true, so the 0 in the user's file is not mixed
    // in.
    RestoreDefaultSettings();
    WriteSettings("LogoPause=700\n");
    EXPECT_EQ(RunPlayer({show}, windows), PlayerExitOK);
    EXPECT_EQ(windows.logoPauseAtWindow, 700);
    EXPECT_TRUE(SmoothScale);
}

} // namespace
} // namespace vistrel
