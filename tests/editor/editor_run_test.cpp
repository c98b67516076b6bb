// The editor's start-up over fake windows: which windows each road creates, in which order,
// the missing show's box, and the exit code of each road.
#include "editor/editor_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editor/parameters.h"
#include "editor/wallpaper_from_show.h"
#include "engine/settings/settings.h"
#include "platform/random.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// Drives RunEditor with windows and a wallpaper that write each call into a vector of strings, so
// a whole start-up can be compared with one expected list. The fixture turns plain argument lists
// into Parameters, points the settings folder at a temporary directory and collects message boxes.
// The fakes also steer the run: a false load result or an exception from the main window takes the
// failing branches. Because one fixture serves several runs within a test, the recorded lists are
// cleared wherever a later check needs a fresh start.
class FakeEditorWindows final : public EditorWindows {
public:
    void CreateShowWindow() override {
        calls.push_back("show window");
        // Copies the global at the moment of creation, since its value after the run would not
        // tell what the window saw.
        hideCursorAtWindow = HideMouseCursor;
    }
    void CreateDelayDialog() override { calls.push_back("delay"); }
    bool PlayFile(const std::string& FileName) override {
        calls.push_back("play " + FileName);
        return loads;
    }
    void CreateMainWindow(const std::string& StartFileName) override {
        calls.push_back("main window [" + StartFileName + "]");
        // The call is recorded before the throw, so a test can still see that the main window was
        // reached.
        if (throwing) {
            throw std::runtime_error("Fenster kaputt");
        }
    }
    void RunMessageLoop() override { calls.push_back("loop"); }

    bool loads = true;
    bool throwing = false;
    // Starts true, so that a test expecting false also proves the show window was created.
    bool hideCursorAtWindow = true;
    std::vector<std::string> calls;
};

class FakeWallpaper final : public ShowWallpaper {
public:
    bool ChangeWallpaperFromShow(const std::string& FileName) override {
        shows.push_back(FileName);
        return changes;
    }
    bool changes = true;
    std::vector<std::string> shows;
};

class EditorRunTest : public ::testing::Test {
protected:
    // One byte is enough content: the fake PlayFile doesn't open the file, so it just has to
    // exist.
    EditorRunTest() { show = dir.write("Schau.vsq", "x"); }
    ~EditorRunTest() override { RestoreDefaultSettings(); }

    int Run(const std::vector<std::string>& args) {
        // The first element stands for the program's own path, as in main; the arguments under
        // test follow it.
        std::vector<std::string> argv = {"/opt/vistrel/Vistrel"};
        argv.insert(argv.end(), args.begin(), args.end());
        return RunEditor(Parameters(argv), windows, wallpaper);
    }

    // Must stay above config, whose initialiser reads the path; members are built in the order
    // they are declared.
    testing::TempDir dir;
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.path().c_str()};
    testing::RecordingMessages messages;
    FakeEditorWindows windows;
    FakeWallpaper wallpaper;
    std::string show;
};

TEST_F(EditorRunTest, EachRoadCreatesItsWindowsInOrder) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> calls;
        std::vector<std::string> wallpapers;
    };
    // The rows also fix the choices between arguments: of two plain files the first is opened, -s
    // wins over -b, and -b without a name hands the wallpaper an empty one.
    const Case cases[] = {
        {{}, {"main window []", "loop"}, {}},
        {{show, "/weitere.vsq"}, {"main window [" + show + "]", "loop"}, {}},
        {{"-s" + show, "-b/b.vsq"}, {"show window", "delay", "play " + show, "loop"}, {}},
        {{"-b" + show}, {}, {show}},
        {{"-b"}, {}, {""}},
    };
    for (const Case& c : cases) {
        windows.calls.clear();
        wallpaper.shows.clear();
        // Zero and the empty title are marks that the run has to overwrite, otherwise a value left
        // by the previous row would pass.
        RandSeed = 0;
        ApplicationTitle() = "";
        EXPECT_EQ(Run(c.args), EditorExitOK) << c.args.size();
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_EQ(wallpaper.shows, c.wallpapers);
        EXPECT_EQ(ApplicationTitle(), "Velm-Software Vistrel");
        EXPECT_NE(RandSeed, 0u) << "seeded from the clock";
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(EditorRunTest, TheShowRoadReadsNoSettings) {
    std::filesystem::create_directories(dir.file("Velm-Software/Vistrel"));
    // Lies under the folder that XDG_CONFIG_HOME names and turns the setting on, so a false value
    // at window creation shows the file had not been read by then.
    dir.write("Velm-Software/Vistrel/2.0.reg", "\"HideMouseCursor\"=dword:00000001\n");
    EXPECT_EQ(Run({"-s" + show}), EditorExitOK);
    EXPECT_FALSE(windows.hideCursorAtWindow);
}

TEST_F(EditorRunTest, AMissingShowIsToldWithOneCancelButtonAndNoWindow) {
    std::filesystem::create_directory(dir.file("Ordner.vsq"));
    // A pipe is no show: opening it would wait for a writer that never comes.
    ASSERT_EQ(::mkfifo(dir.file("Rohr.vsq").c_str(), 0600), 0);
    // Three paths that are no regular file: one absent, one a directory, one a pipe. The capital
    // -S shows that the switch is accepted in either case.
    for (const std::string& missing :
         {dir.file("fehlt.vsq"), dir.file("Ordner.vsq"), dir.file("Rohr.vsq")}) {
        messages.shown.clear();
        EXPECT_EQ(Run({"-S" + missing}), EditorExitFailed);
        // The calls are not cleared between rows, so a window created for an earlier path would
        // show up here too.
        EXPECT_TRUE(windows.calls.empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        const MessageRequest& box = messages.shown[0];
        EXPECT_EQ(box.text, "Die Datei \"" + missing +
                                "\" wurde nicht gefunden und kann daher nicht in Velm-Software "
                                "Vistrel angezeigt werden!");
        EXPECT_EQ(box.caption, "Velm-Software Vistrel");
        EXPECT_EQ(box.type, TMsgDlgType::mtError);
        EXPECT_EQ(box.buttons, static_cast<TMsgDlgButtons>(mbCancel));
    }
    messages.shown.clear();
    // A switch without a name takes the same failing road, and the text is built around an empty
    // file name.
    EXPECT_EQ(Run({"-s"}), EditorExitFailed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, EditorShowMissingText(""));
}

TEST_F(EditorRunTest, TheWallpaperRoadEndsWithCode1WhenNoWallpaperWasSet) {
    wallpaper.changes = false;
    EXPECT_EQ(Run({"-b" + show}), EditorExitFailed);
    EXPECT_EQ(wallpaper.shows, std::vector<std::string>{show});
    EXPECT_TRUE(windows.calls.empty());
    EXPECT_TRUE(messages.shown.empty()) << "the road told of it itself";
}

TEST_F(EditorRunTest, AShowThatDoesNotLoadOrAnExceptionEndsWithCode1) {
    windows.loads = false;
    EXPECT_EQ(Run({"-s" + show}), EditorExitFailed);
    // No "loop" at the end: a failed load returns before the message loop starts.
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"show window", "delay", "play " + show}));
    EXPECT_TRUE(messages.shown.empty()) << "the window told of the load itself";

    windows.calls.clear();
    windows.throwing = true;
    EXPECT_EQ(Run({}), EditorExitFailed);
    // The exception ends the run before the loop, and its what() text becomes the text of the box
    // checked below.
    EXPECT_EQ(windows.calls, std::vector<std::string>{"main window []"});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fenster kaputt");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
}

} // namespace
} // namespace vistrel
