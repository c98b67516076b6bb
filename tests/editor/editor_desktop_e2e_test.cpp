// The real editor under Xvfb on a GNOME desktop whose gsettings is a fake that records its
// arguments. The wallpaper road: the show's shown picture rendered at the screen's size,
// handed over as a file URI, the program ending by itself; a show without shown pictures
// sets nothing and ends with 1. The main window: the tip at its first activation, each item
// of this desktop's options and help windows opened by its keys, and the full-size window;
// its help page handed to the desktop's program, or the box that there is none.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/document/document.h"
#include "player/demo/picture_files.h"
#include "tests/player/player_test_support.h"
#include "tests/support/child_process.h"
#include "tests/support/show_watch.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_server.h"

namespace vistrel::testing {
namespace {

using namespace std::chrono_literals;

constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
const TColor Shown = RGBColor(230, 40, 40);
const TColor Hidden = RGBColor(40, 40, 230);

class EditorOnGnome : public ::testing::Test {
protected:
    EditorOnGnome() {
        std::filesystem::copy_file(VISTREL_EDITOR_PROGRAM, program.file("Vistrel"));
        const std::string fake = tools.write(
            "gsettings", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" +
                             tools.file("record") + "\"\n");
        ::chmod(fake.c_str(), 0755);
    }

    std::string Show(const std::string& name, bool anyShown) const {
        TVistrel show;
        const std::pair<const char*, TColor> pictures[] = {{"versteckt.jpg", Hidden},
                                                           {"gezeigt.jpg", Shown}};
        for (const auto& [file, colour] : pictures) {
            SavePictureFile(SolidBitmap(200, 100, colour), shows.file(file));
            TPicInfoObject entry;
            entry.FileName = file;
            entry.ShowImage = anyShown && colour == Shown;
            entry.BgColor = clBlack;
            show.Add(entry);
        }
        const std::string file = shows.file(name);
        EXPECT_TRUE(show.SaveToFile(file));
        return file;
    }

    std::unique_ptr<ChildProcess> Start(const std::string& argument) {
        const char* path = std::getenv("PATH");
        return std::make_unique<ChildProcess>(
            std::vector<std::string>{program.file("Vistrel"), argument},
            EnvironmentOnDisplay(x.Display(), {{"XDG_CONFIG_HOME", config.path().string()},
                                               {"XDG_DATA_HOME", data.path().string()},
                                               {"XDG_CURRENT_DESKTOP", "GNOME"},
                                               {"PATH", tools.path().string() + ":" +
                                                            (path ? path : "/usr/bin:/bin")}}));
    }

    int Run(const std::string& show) {
        const std::optional<int> code = Start("-b" + show)->WaitForExit(15s);
        return code ? *code : -1;
    }

    void CloseWithEscape(const ChildProcess& editor, const std::string& title) const {
        EXPECT_TRUE(EscapeUntilGone(x.Display(), editor, title)) << title;
    }

    std::string Record() const {
        return std::filesystem::exists(tools.file("record")) ? ReadFileBytes(tools.file("record"))
                                                             : "";
    }

    XvfbServer x{ScreenWidth, ScreenHeight};
    TempDir program;
    TempDir config;
    TempDir data;
    TempDir shows;
    TempDir tools;
};

TEST_F(EditorOnGnome, TheShownPictureBecomesTheWallpaperWithoutAWord) {
    EXPECT_EQ(Run(Show("Schau mit Bild.vsq", true)), 0);
    const std::string bmp = data.file("Vistrel/Vistrel - Hintergrundbild.bmp");
    const std::string uri =
        "'file://" + data.path().string() + "/Vistrel/Vistrel%20-%20Hintergrundbild.bmp'";
    EXPECT_EQ(Record(), "set\norg.gnome.desktop.background\npicture-uri\n" + uri +
                            "\nset\norg.gnome.desktop.background\npicture-uri-dark\n" + uri + "\n");
    const QImage wallpaper(QString::fromStdString(bmp));
    ASSERT_EQ(wallpaper.size(), QSize(ScreenWidth, ScreenHeight));
    // Zoomed with its proportions and centred: the screen's width, a band in the middle.
    const QColor middle = wallpaper.pixelColor(512, 384);
    EXPECT_NEAR(middle.red(), GetRValue(Shown), 12);
    EXPECT_NEAR(middle.blue(), GetBValue(Shown), 12);
    EXPECT_EQ(wallpaper.pixelColor(512, 10), QColor(Qt::black));

    std::filesystem::remove(tools.file("record"));
    EXPECT_EQ(Run(Show("Schau ohne Bild.vsq", false)), 1);
    EXPECT_EQ(Record(), "");
}

TEST_F(EditorOnGnome, TheMainWindowsItemsOpenTheirWindows) {
    std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
    config.write("Velm-Software/Vistrel/2.0.reg",
                 "\"LogoPause\"=dword:00000001\n\"ConfirmExit\"=dword:00000000\n");
    auto editor = Start(Show("Zwei.vsq", true));
    const std::string main = "^Vistrel \\[Zwei\\.vsq\\]$";
    WaitForWindow(x.Display(), *editor, "^Tipp des Tages$");
    CloseWithEscape(*editor, "^Tipp des Tages$");
    PressKeys(x.Display(), *editor, main, {"ctrl+b"});
    EXPECT_TRUE(
        WaitUntil([&] { return Record().find("picture-uri-dark") != std::string::npos; }, 20s));
    EXPECT_NE(Record().find("/Vistrel/Vistrel%20-%20Hintergrundbild.bmp'"), std::string::npos);

    // The shown picture current, so that its colour button is enabled beside the help menu.
    PressKeys(x.Display(), *editor, main, {"Down"});
    const std::optional<TPoint> preview = CentreOf(x.Display(), Shown, TPoint{150, 70});
    ASSERT_TRUE(preview.has_value());

    struct Item {
        std::vector<std::string> keys;
        std::string window;
    };
    const Item items[] = {
        {{"alt+o", "p"}, "^Einstellungen$"},
        {{"alt+o", "v"}, "^Vistrel-Einstellungen$"},
        {{"alt+o", "d", "e"}, "^Desktop-Hintergrundbild - Einstellungen$"},
        // Alt+H opens the help menu each time: no control of the window shares its letter.
        {{"alt+h", "i"}, "^Info$"},
        {{"alt+h", "Up", "Up", "Return"}, "^Vistrel 3\\.0$"},
        {{"ctrl+F1"}, "^Tipp des Tages$"},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.window);
        PressKeys(x.Display(), *editor, main, item.keys);
        WaitForWindow(x.Display(), *editor, item.window);
        CloseWithEscape(*editor, item.window);
    }
    // A click on the preview of the selected picture (160 x 80 of it): the full-size window.
    RunXdotool(x.Display(),
               {"mousemove", std::to_string(preview->X), std::to_string(preview->Y), "click", "1"});
    WaitForWindow(x.Display(), *editor, "^Vorschau$");
    CloseWithEscape(*editor, "^Vorschau$");
    PressKeys(x.Display(), *editor, main, {"alt+F4"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

// F1's help page through Qt and xdg-open, both fakes that record what they are asked: no
// program for HTML pages is told, one gets the page.
TEST_F(EditorOnGnome, HelpGoesToTheDesktopsProgramOrSaysThereIsNone) {
    std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
    config.write("Velm-Software/Vistrel/2.0.reg", "\"LogoPause\"=dword:00000001\n"
                                                  "\"ShowTips\"=dword:00000000\n"
                                                  "\"ConfirmExit\"=dword:00000000\n");
    const std::string page = program.write("help/index.html", "<html><body>Inhalt</body></html>");
    const auto fake = [&](const char* name, const std::string& body) {
        ::chmod(tools.write(name, "#!/bin/sh\n" + body).c_str(), 0755);
    };
    fake("xdg-open", "printf '%s\\n' \"$@\" >> \"" + tools.file("opened") + "\"\n");
    fake("xdg-mime", "case \"$2\" in\n"
                     "filetype) echo text/html ;;\n"
                     "default) [ \"$3\" = text/html ] && cat \"" +
                         tools.file("handler") +
                         "\" 2>/dev/null ;;\n"
                         "esac\nexit 0\n");
    auto editor = Start(Show("Zwei.vsq", true));
    const std::string main = "^Vistrel \\[Zwei\\.vsq\\]$";
    PressKeys(x.Display(), *editor, main, {"F1"});
    WaitForWindow(x.Display(), *editor, "^Fehler$");
    CloseWithEscape(*editor, "^Fehler$");
    EXPECT_FALSE(std::filesystem::exists(tools.file("opened")));

    tools.write("handler", "browser.desktop\n");
    PressKeys(x.Display(), *editor, main, {"F1"});
    const std::string url = "file://" + page + "\n";
    EXPECT_TRUE(WaitUntil(
        [&] {
            return std::filesystem::exists(tools.file("opened")) &&
                   ReadFileBytes(tools.file("opened")) == url;
        },
        20s));
    EXPECT_EQ(VisibleWindows(x.Display(), *editor, "^Fehler$"), 0);
    PressKeys(x.Display(), *editor, main, {"alt+F4"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

TEST_F(EditorOnGnome, TheShowsInfoKeyShowsTheEditorsInfoWindow) {
    std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
    config.write("Velm-Software/Vistrel/2.0.reg",
                 "\"LogoPause\"=dword:00000001\n\"ShowTips\"=dword:00000000\n");
    auto editor = Start(Show("Zwei.vsq", true));
    PressKeys(x.Display(), *editor, "^Vistrel \\[Zwei\\.vsq\\]$", {"ctrl+w"});
    PressKeys(x.Display(), *editor, "^Velm-Software Vistrel$", {"i"});
    WaitForWindow(x.Display(), *editor, "^Info$");
    CloseWithEscape(*editor, "^Info$");
    // The show takes its keys again: Esc ends it, and the main window's close question
    // takes Enter as Yes on this desktop's button order too.
    CloseWithEscape(*editor, "^Velm-Software Vistrel$");
    PressKeys(x.Display(), *editor, "^Vistrel \\[Zwei\\.vsq\\]$", {"alt+F4"});
    PressKeys(x.Display(), *editor, "^Bestätigen$", {"Return"});
    EXPECT_EQ(editor->WaitForExit(20s), 0);
}

} // namespace
} // namespace vistrel::testing
