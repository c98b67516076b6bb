// The real editor under Xvfb with a real window manager (openbox), where stacking and
// focus are the window manager's: the comments box stays over the full-screen show, also
// after switches between full screen and window; Tab moves the focus in the show settings;
// the HTML wizard's small editor is a window of its own that takes typed text; the show
// road's info key shows the info window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/document/document.h"
#include "player/demo/picture_files.h"
#include "tests/support/child_process.h"
#include "tests/support/show_watch.h"
#include "tests/support/solid_bitmap.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_server.h"

namespace vistrel::testing {
namespace {

using namespace std::chrono_literals;

const TColor Red = RGBColor(230, 40, 40);
const std::string MainTitle = "^Vistrel \\[Schau\\.vsq\\]$";
const std::string ShowTitle = "^Velm-Software Vistrel$";

bool IsRed(TColor c) {
    return GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90;
}

class EditorUnderOpenbox : public ::testing::Test {
protected:
    EditorUnderOpenbox() {
        // The window manager runs its start-up command once it manages the screen.
        const std::string ready = home.file("openbox-ready");
        openbox_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"openbox", "--sm-disable", "--startup", "touch " + ready},
            EnvironmentWith({{"DISPLAY", x.Display()},
                             {"HOME", home.path().string()},
                             {"XDG_CONFIG_HOME", home.file("config")}}));
        if (!WaitUntil([&] { return std::filesystem::exists(ready); }, 20s)) {
            throw std::runtime_error("openbox did not start");
        }
        std::filesystem::copy_file(VISTREL_EDITOR_PROGRAM, program.file("Vistrel"));
        std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
        config.write("Velm-Software/Vistrel/2.0.reg", "\"LogoPause\"=dword:00000001\n"
                                                      "\"ShowTips\"=dword:00000000\n"
                                                      "\"ConfirmExit\"=dword:00000000\n");
    }

    // A show of one red picture stretched over the whole show, full screen, with the
    // comments box at the start.
    std::string Show() const {
        SavePictureFile(SolidBitmap(200, 100, Red), shows.file("rot.bmp"));
        TVistrel show;
        TPicInfoObject entry;
        entry.FileName = "rot.bmp";
        entry.KeepProportions = false;
        entry.Comment = "Ein rotes Bild";
        show.Add(entry);
        show.Pause = 100000;
        show.StartFullScreen = true;
        show.ShowCommentsBox = true;
        const std::string file = shows.file("Schau.vsq");
        EXPECT_TRUE(show.SaveToFile(file));
        return file;
    }

    std::unique_ptr<ChildProcess> Start(const std::string& argument) const {
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{program.file("Vistrel"), argument},
            EnvironmentOnDisplay(x.Display(), {{"XDG_CONFIG_HOME", config.path().string()},
                                               {"XDG_DATA_HOME", data.path().string()},
                                               {"HOME", home.path().string()}}));
    }

    // The comments box is seen: the middle of its window shows no red of the show.
    bool CommentsBoxOnTop(const ChildProcess& editor) const {
        const WindowGeometry box = GeometryOf(x.Display(), editor, "^Kommentar$");
        return WaitForScreen(
            x.Display(),
            [&](const Screenshot& s) {
                return !IsRed(s.At(box.X + box.Width / 2, box.Y + box.Height / 2));
            },
            10s);
    }

    void Close(const ChildProcess& editor, const std::string& title) const {
        EXPECT_TRUE(EscapeUntilGone(x.Display(), editor, title)) << title;
    }

    XvfbServer x{1024, 768};
    TempDir home;
    TempDir program;
    TempDir config;
    TempDir data;
    TempDir shows;

private:
    std::unique_ptr<ChildProcess> openbox_;
};

TEST_F(EditorUnderOpenbox, TheCommentsBoxStaysOverTheShowInFullScreenAndWindow) {
    auto editor = Start(Show());
    PressKeys(x.Display(), *editor, MainTitle, {"ctrl+w"});
    WaitForWindow(x.Display(), *editor, "^Kommentar$");
    ASSERT_TRUE(
        WaitForScreen(x.Display(), [](const Screenshot& s) { return IsRed(s.At(700, 500)); }));
    EXPECT_TRUE(CommentsBoxOnTop(*editor)) << "at the start, full screen";

    // Right clicks switch to a window, moved under the box, and back to full screen.
    RunXdotool(x.Display(), {"mousemove", "700", "500", "click", "3"});
    ASSERT_TRUE(
        WaitUntil([&] { return GeometryOf(x.Display(), *editor, ShowTitle).Width < 1024; }, 20s));
    RunXdotool(x.Display(), {"search", "--onlyvisible", "--pid", std::to_string(editor->Pid()),
                             "--name", ShowTitle, "windowmove", "%1", "0", "0"});
    EXPECT_TRUE(CommentsBoxOnTop(*editor)) << "in a window";
    RunXdotool(x.Display(), {"mousemove", "500", "350", "click", "3"});
    ASSERT_TRUE(
        WaitUntil([&] { return GeometryOf(x.Display(), *editor, ShowTitle).Width == 1024; }, 20s));
    EXPECT_TRUE(CommentsBoxOnTop(*editor)) << "full screen again";

    PressKeys(x.Display(), *editor, ShowTitle, {"Escape"});
    Close(*editor, ShowTitle);
    PressKeys(x.Display(), *editor, MainTitle, {"alt+F4"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

TEST_F(EditorUnderOpenbox, TabAndShiftTabMoveTheFocusInTheShowSettings) {
    const std::string file = Show();
    auto editor = Start(file);
    PressKeys(x.Display(), *editor, MainTitle, {"alt+o", "v"});
    WaitForWindow(x.Display(), *editor, "^Vistrel-Einstellungen$");
    // From the delay to "Zufällige Reihenfolge" and on, back, and Space ticks it.
    PressKeys(x.Display(), *editor, "^Vistrel-Einstellungen$",
              {"Tab", "Tab", "shift+Tab", "space", "Return"});
    EXPECT_TRUE(WaitUntil(
        [&] { return VisibleWindows(x.Display(), *editor, "^Vistrel-Einstellungen$") == 0; }, 20s));
    PressKeys(x.Display(), *editor, MainTitle, {"ctrl+s"});
    EXPECT_TRUE(WaitUntil(
        [&] {
            TVistrel saved;
            return saved.LoadFromFile(file) && saved.RandomOrder;
        },
        20s));
    PressKeys(x.Display(), *editor, MainTitle, {"alt+F4"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

TEST_F(EditorUnderOpenbox, TheWizardsSmallEditorIsAWindowOfItsOwnThatTakesTypedText) {
    auto editor = Start(Show());
    PressKeys(x.Display(), *editor, MainTitle, {"alt+o", "h"});
    WaitForWindow(x.Display(), *editor, "^HTML-Assistent$");
    // Enter leaves the start page; from Next back to the inner tabs, to the overview's tab,
    // into its headline edit, whose button Alt+Down presses.
    PressKeys(x.Display(), *editor, "^HTML-Assistent$",
              {"Return", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Right",
               "Right", "Tab", "alt+Down"});
    WaitForWindow(x.Display(), *editor, "^Editor$");
    TypeText(x.Display(), *editor, "^Editor$", "Urlaub am Meer");
    PressKeys(x.Display(), *editor, "^Editor$", {"alt+o"});
    EXPECT_TRUE(
        WaitUntil([&] { return VisibleWindows(x.Display(), *editor, "^Editor$") == 0; }, 20s));
    EXPECT_EQ(VisibleWindows(x.Display(), *editor, "^HTML-Assistent$"), 1);
    Close(*editor, "^HTML-Assistent$");
    PressKeys(x.Display(), *editor, MainTitle, {"alt+F4"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

TEST_F(EditorUnderOpenbox, TheShowRoadsInfoKeyShowsTheInfoWindow) {
    auto editor = Start("-s" + Show());
    PressKeys(x.Display(), *editor, ShowTitle, {"i"});
    WaitForWindow(x.Display(), *editor, "^Info$");
    Close(*editor, "^Info$");
    Close(*editor, ShowTitle);
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

} // namespace
} // namespace vistrel::testing
