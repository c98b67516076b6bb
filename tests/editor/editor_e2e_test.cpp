// The real editor program under Xvfb, from a copy in a folder of its own with temporary
// settings and data folders: the main window with a show (its marks on the screen), the
// show on Ctrl+W and back on Esc, the end by Alt+F4 and Enter with its files written; the
// show road played and ended by Esc; a missing show's box and exit code 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/document/document.h"
#include "engine/settings/player_settings_file.h"
#include "platform/file_type_registration.h"
#include "player/demo/picture_files.h"
#include "tests/player/player_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/show_watch.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/xwd_screenshot.h"

namespace vistrel::testing {
namespace {

using namespace std::chrono_literals;

constexpr int32_t ScreenWidth = 800;
constexpr int32_t ScreenHeight = 600;
constexpr auto Deadline = 20s;
const TColor Tick = RGBColor(0x10, 0x90, 0x20); // the list's symbols
const TColor Cross = RGBColor(0xd0, 0x18, 0x18);
const TColor FirstPicture = RGBColor(230, 200, 40);
const std::string MainWindowTitle = "^Vistrel \\[Drei\\.vsq\\]$";
const std::string ShowWindowTitle = "^Velm-Software Vistrel$";

// The marks on the screen from the top: one letter per row of marks ('+' tick, 'x' cross).
std::string Marks(const Screenshot& shot) {
    std::string marks;
    char last = 0;
    for (int32_t y = 0; y < shot.Height; ++y) {
        char row = 0;
        for (int32_t x = 0; x < shot.Width && row == 0; ++x) {
            row = shot.At(x, y) == Tick ? '+' : shot.At(x, y) == Cross ? 'x' : 0;
        }
        if (row != 0 && row != last) {
            marks += row;
        }
        last = row;
    }
    return marks;
}

bool FilledWith(const Screenshot& shot, TColor colour) {
    for (int32_t y = 0; y < shot.Height; y += 37) {
        for (int32_t x = 0; x < shot.Width; x += 41) {
            if (!Near(shot.At(x, y), colour)) {
                return false;
            }
        }
    }
    return true;
}

// The program's visible windows, once there is only the one with the title: the logo
// window of the first activation has closed.
void WaitForOnlyWindow(const std::string& display, const ChildProcess& program,
                       const std::string& titlePattern) {
    const auto end = std::chrono::steady_clock::now() + Deadline;
    const auto visible = [&](const std::string& pattern) {
        try {
            const std::vector<uint8_t> ids =
                RunForOutput({"xdotool", "search", "--all", "--onlyvisible", "--pid",
                              std::to_string(program.Pid()), "--name", pattern},
                             EnvironmentWith({{"DISPLAY", display}}), Deadline);
            return std::count(ids.begin(), ids.end(), '\n');
        } catch (const std::runtime_error&) {
            return std::ptrdiff_t{0}; // none
        }
    };
    while (std::chrono::steady_clock::now() < end &&
           !(visible(titlePattern) == 1 && visible("") == 1)) {
    }
}

template <typename Seen> bool WaitForScreen(const std::string& display, Seen seen) {
    const auto end = std::chrono::steady_clock::now() + Deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (seen(TakeScreenshot(display))) {
            return true;
        }
    }
    return false;
}

class EditorProgramTest : public ::testing::Test {
protected:
    EditorProgramTest() {
        std::filesystem::copy_file(VISTREL_EDITOR_PROGRAM, program.file("Vistrel"));
        std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
        config.write("Velm-Software/Vistrel/2.0.reg",
                     "\"LogoPause\"=dword:000003e8\n\"ShowTips\"=dword:00000000\n");
        TVistrel show;
        const std::vector<std::pair<TColor, bool>> pictures = {
            {FirstPicture, true}, {RGBColor(40, 60, 230), false}, {RGBColor(30, 200, 60), true}};
        for (size_t i = 0; i < pictures.size(); ++i) {
            const std::string name = "bild" + std::to_string(i) + ".bmp";
            SavePictureFile(SolidBitmap(64, 48, pictures[i].first), shows.file(name));
            TPicInfoObject entry;
            entry.FileName = name;
            entry.ShowImage = pictures[i].second;
            entry.KeepProportions = false;
            entry.ShowComment = false;
            show.Add(entry);
        }
        show.Pause = 60000;
        show.UseBlendings = false;
        show.StartFullScreen = true;
        show.ShowNavigationBar = false;
        showFile = shows.file("Drei.vsq");
        EXPECT_TRUE(show.SaveToFile(showFile));
    }

    std::unique_ptr<ChildProcess> Start(const std::string& argument) {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{program.file("Vistrel"), argument},
            EnvironmentOnDisplay(x.Display(), {{"XDG_CONFIG_HOME", config.path().string()},
                                               {"XDG_DATA_HOME", data.path().string()}}));
    }

    XvfbServer x{ScreenWidth, ScreenHeight};
    TempDir program;
    TempDir config;
    TempDir data;
    TempDir shows;
    std::string showFile;
};

TEST_F(EditorProgramTest, TheMainWindowShowsTheMarksPlaysTheShowAndEndsWithItsFilesWritten) {
    auto editor = Start(showFile);
    WaitForWindow(x.Display(), *editor, MainWindowTitle);
    EXPECT_TRUE(WaitForScreen(x.Display(), [](const Screenshot& s) { return Marks(s) == "+x+"; }));
    WaitForOnlyWindow(x.Display(), *editor, MainWindowTitle);

    PressKeys(x.Display(), *editor, MainWindowTitle, {"ctrl+w"});
    EXPECT_TRUE(WaitForScreen(x.Display(),
                              [](const Screenshot& s) { return FilledWith(s, FirstPicture); }));
    PressKeys(x.Display(), *editor, ShowWindowTitle, {"Escape"});
    EXPECT_TRUE(WaitForScreen(x.Display(), [](const Screenshot& s) {
        return Marks(s) == "+x+" && !FilledWith(s, FirstPicture);
    }));

    PressKeys(x.Display(), *editor, MainWindowTitle, {"alt+F4"});
    PressKeys(x.Display(), *editor, "^Bestätigen$", {"Return"});
    EXPECT_EQ(editor->WaitForExit(Deadline), 0);
    EXPECT_NE(ReadFileBytes(config.file("Velm-Software/Vistrel/2.0.reg")).find("\"SmoothScale\""),
              std::string::npos);
    EXPECT_NE(ReadFileBytes(program.file(PlayerSettingsFileName)).find("LogoPause=1000"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data.file(MimePackageFile)));
}

TEST_F(EditorProgramTest, TheShowRoadPlaysUntilEscAndAMissingShowEndsWithCode1) {
    auto editor = Start("-s" + showFile);
    EXPECT_TRUE(WaitForScreen(x.Display(),
                              [](const Screenshot& s) { return FilledWith(s, FirstPicture); }));
    PressKeys(x.Display(), *editor, ShowWindowTitle, {"Escape"});
    EXPECT_EQ(editor->WaitForExit(Deadline), 0);

    auto missing = Start("-s" + shows.file("fehlt.vsq"));
    PressKeys(x.Display(), *missing, ShowWindowTitle, {"Return"}); // the box's one button
    EXPECT_EQ(missing->WaitForExit(Deadline), 1);
    EXPECT_FALSE(std::filesystem::exists(program.file(PlayerSettingsFileName)));
}

} // namespace
} // namespace vistrel::testing
