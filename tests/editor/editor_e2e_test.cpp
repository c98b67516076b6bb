// The real editor program under Xvfb, from a copy in a folder of its own with temporary
// settings and data folders: the main window with a show (its marks on the screen), the
// show on Ctrl+W and back on Esc, the end by Alt+F4 and Enter with its files written, and
// after an edit with the show saved first; the
// show road played and ended by Esc; a missing show's box and exit code 1; pictures dragged
// in from another program, added by Insert and the file dialog, dragged out of the preview
// into that program, and the show saved with them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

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
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/x_screenshot.h"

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
bool WaitForOnlyWindow(const std::string& display, const ChildProcess& program,
                       const std::string& titlePattern) {
    return WaitUntil(
        [&] {
            return VisibleWindows(display, program, titlePattern) == 1 &&
                   VisibleWindows(display, program, "") == 1;
        },
        Deadline);
}

// The mark of each row from the top: where its leftmost pixel is, on its middle line.
std::vector<TPoint> MarkRows(const Screenshot& shot) {
    std::vector<TPoint> rows;
    int32_t start = -1;
    int32_t left = shot.Width;
    for (int32_t y = 0; y <= shot.Height; ++y) {
        int32_t x = 0;
        while (y < shot.Height && x < shot.Width && shot.At(x, y) != Tick &&
               shot.At(x, y) != Cross) {
            ++x;
        }
        const bool mark = y < shot.Height && x < shot.Width;
        if (mark && start == -1) {
            start = y;
        }
        if (mark) {
            left = std::min(left, x);
        } else if (start != -1) {
            rows.push_back({left, (start + y - 1) / 2});
            start = -1;
            left = shot.Width;
        }
    }
    return rows;
}

std::vector<std::string> Strings(std::initializer_list<int32_t> numbers) {
    std::vector<std::string> strings;
    for (int32_t n : numbers) {
        strings.push_back(std::to_string(n));
    }
    return strings;
}

// Presses the left button at `from` and drags to `to` slowly enough for the programs on
// either end to agree on the drop before the button comes up.
void DragWithTheMouse(const std::string& display, TPoint from, TPoint to) {
    std::vector<std::string> chain = {"mousemove"};
    const auto add = [&](std::initializer_list<std::string> words) {
        chain.insert(chain.end(), words);
    };
    for (const std::string& n : Strings({from.X, from.Y})) {
        chain.push_back(n);
    }
    add({"mousedown", "1", "sleep", "0.3"});
    for (const TPoint& step : {TPoint{from.X + 6, from.Y}, TPoint{from.X + 16, from.Y + 4},
                               TPoint{(from.X + to.X) / 2, (from.Y + to.Y) / 2}, to,
                               TPoint{to.X + 2, to.Y + 1}, TPoint{to.X + 3, to.Y + 2}}) {
        chain.push_back("mousemove");
        for (const std::string& n : Strings({step.X, step.Y})) {
            chain.push_back(n);
        }
        add({"sleep", "0.4"});
    }
    add({"mouseup", "1"});
    RunXdotool(display, chain);
}

// Waits until the file holds the text.
bool WaitForText(const std::string& file, const std::string& text) {
    return WaitUntil([&] { return ReadFileBytes(file).find(text) != std::string::npos; }, Deadline);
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
    EXPECT_TRUE(WaitForOnlyWindow(x.Display(), *editor, MainWindowTitle));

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

TEST_F(EditorProgramTest, AnEditedShowClosedByAltF4AsksAndYesSavesTheEdit) {
    const std::string& display = x.Display();
    auto editor = Start(showFile);
    WaitForWindow(display, *editor, MainWindowTitle);
    ASSERT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "+x+"; }));
    ASSERT_TRUE(WaitForOnlyWindow(display, *editor, MainWindowTitle));

    // The crossed picture ticked by a click on its mark.
    const std::vector<TPoint> rows = MarkRows(SettledScreenshot(display));
    ASSERT_EQ(rows.size(), 3u);
    RunXdotool(display, {"mousemove", std::to_string(rows[1].X + 8), std::to_string(rows[1].Y),
                         "click", "1"});
    ASSERT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "+++"; }));

    // Enter is Yes; the question to end does not follow.
    PressKeys(display, *editor, MainWindowTitle, {"alt+F4"});
    PressKeys(display, *editor, "^Bestätigen$", {"Return"});
    EXPECT_EQ(editor->WaitForExit(Deadline), 0);
    TVistrel saved;
    ASSERT_TRUE(saved.LoadFromFile(showFile));
    ASSERT_EQ(saved.Count(), 3);
    EXPECT_TRUE(saved.GetPicture(1)->ShowImage);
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

TEST_F(EditorProgramTest, PicturesComeByDragAndDialogLeaveByDragAndAreSavedWithTheShow) {
    TempDir pictures;
    const TColor first = RGBColor(200, 40, 200);
    const TColor second = RGBColor(40, 200, 200);
    SavePictureFile(SolidBitmap(64, 48, first), pictures.file("eins.png"));
    SavePictureFile(SolidBitmap(64, 48, second), pictures.file("zwei.bmp"));
    std::filesystem::copy_file(VISTREL_FIXTURES "/metafiles/shapes.wmf", pictures.file("drei.wmf"));
    SavePictureFile(SolidBitmap(64, 48, RGBColor(240, 180, 20)), pictures.file("vier.jpg"));
    std::filesystem::create_directory(pictures.file("Ordner"));
    TVistrel empty;
    const std::string show = shows.file("Leer.vsq");
    ASSERT_TRUE(empty.SaveToFile(show));
    const std::string& display = x.Display();

    auto editor = Start(show);
    const std::string title = "^Vistrel \\[Leer\\.vsq\\]$";
    WaitForWindow(display, *editor, title);
    ASSERT_TRUE(WaitForOnlyWindow(display, *editor, title));
    const std::string received = pictures.file("empfangen.txt");
    const int output = open(received.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(output, 0);
    ChildProcess peer({VISTREL_DRAG_PEER, "copy,move", pictures.file("eins.png"),
                       pictures.file("Ordner"), pictures.file("zwei.bmp")},
                      EnvironmentOnDisplay(display), output);
    close(output);
    WaitForWindow(display, peer, "^Ziehpartner$");
    const WindowGeometry window = GeometryOf(display, *editor, title);
    const TPoint list{window.X + 80, window.Y + 250};
    const TPoint peerTarget{225, 40};

    // Two pictures with a folder between them onto the list; No (Esc) to the folder.
    DragWithTheMouse(display, {60, 40}, list);
    PressKeys(display, *editor, "^Bestätigen$", {"Escape"});
    EXPECT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "++"; }));
    EXPECT_TRUE(WaitForText(received, "gezogen copy"));

    // Two more by Insert and the file dialog.
    RunXdotool(display,
               {"mousemove", std::to_string(list.X), std::to_string(list.Y), "click", "1"});
    PressKeys(display, *editor, title, {"Insert"});
    TypeText(display, *editor, "^Bilder hinzuf",
             "\"" + pictures.file("drei.wmf") + "\" \"" + pictures.file("vier.jpg") + "\"");
    PressKeys(display, *editor, "^Bilder hinzuf", {"Return"});
    EXPECT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "++++"; }));

    // The last one crossed by a click on its mark.
    std::vector<TPoint> rows = MarkRows(SettledScreenshot(display));
    ASSERT_EQ(rows.size(), 4u);
    RunXdotool(display, {"mousemove", std::to_string(rows[3].X + 8), std::to_string(rows[3].Y),
                         "click", "1"});
    EXPECT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "+++x"; }));

    // Out of the preview into the other program: a copy, then a move, which removes its row.
    const auto dragOut = [&](size_t row, TColor colour) {
        RunXdotool(display, {"mousemove", std::to_string(rows[row].X + 40),
                             std::to_string(rows[row].Y), "click", "1"});
        const std::optional<TPoint> preview = CentreOf(display, colour);
        ASSERT_TRUE(preview.has_value());
        DragWithTheMouse(display, *preview, peerTarget);
    };
    dragOut(0, first);
    EXPECT_TRUE(WaitForText(received, "copy file://" + pictures.file("eins.png") + "\n"));
    dragOut(1, second);
    EXPECT_TRUE(WaitForText(received, "move file://" + pictures.file("zwei.bmp") + "\n"))
        << ReadFileBytes(received);
    EXPECT_TRUE(WaitForScreen(display, [](const Screenshot& s) { return Marks(s) == "++x"; }));

    PressKeys(display, *editor, title, {"ctrl+s"});
    const std::string expected = pictures.file("eins.png") + "\t1\t000000\n" +
                                 pictures.file("drei.wmf") + "\t1\tffffff\n" +
                                 pictures.file("vier.jpg") + "\t0\t000000\n";
    std::string read;
    WaitUntil(
        [&] {
            const std::vector<uint8_t> out = RunForOutput({VISTREL_PYTHON, VISTREL_READ_VSQ, show},
                                                          EnvironmentWith({}), Deadline);
            read.assign(out.begin(), out.end());
            return read == expected;
        },
        Deadline);
    EXPECT_EQ(read, expected);
}

} // namespace
} // namespace vistrel::testing
