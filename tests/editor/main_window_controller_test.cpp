// The main window's commands over a fake list and window: the show file commands with the
// open and save as that keep the show when they fail, the start of a show, the guard of a
// command, the first activation and the enabled commands.
#include "editor/main_window_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/command_states.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "tests/editor/fake_main_window.h"
#include "tests/player/player_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::FakeMainWindowView;
using testing::FakePictureList;

// ShowImage defaults to true, so a test names only the pictures that are meant to be hidden.
struct Picture {
    std::string FileName;
    bool ShowImage = true;
};

std::string WriteShow(const testing::TempDir& dir, const std::string& name,
                      const std::vector<Picture>& pictures, int32_t pause) {
    // The file is written by the document class itself, so the tests open a real show and not an
    // imitation of the format.
    TVistrel show;
    for (const Picture& p : pictures) {
        TPicInfoObject entry;
        entry.FileName = p.FileName;
        entry.ShowImage = p.ShowImage;
        show.Add(entry);
    }
    show.Pause = pause;
    const std::string file = dir.file(name);
    EXPECT_TRUE(show.SaveToFile(file));
    return file;
}

class MainWindowControllerTest : public ::testing::Test {
protected:
    // FormCreate runs in the body, when the members below are already built: the settings folder
    // is redirected, the messages are recorded, and the view and the list exist.
    MainWindowControllerTest() { controller.FormCreate(); }

    testing::TempDir dir;
    // Points the configuration folder at the temporary one before the settings are created, so a
    // test does not touch the user's own.
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.path().c_str()};
    testing::ProgramFolderSettings settings{dir.path().string()};
    testing::RecordingMessages messages;
    FakePictureList list;
    FakeMainWindowView view;
    MainWindowController controller{view, list};
};

TEST_F(MainWindowControllerTest, AFreshStartIsAnUntitledEmptyShow) {
    EXPECT_EQ(view.caption, "Vistrel [Unbenannt.vsq]");
    EXPECT_EQ(controller.ShowFileName, "Unbenannt.vsq");
    EXPECT_TRUE(controller.Untitled);
    EXPECT_EQ(controller.Document->Count(), 0);
    EXPECT_EQ(controller.Document->Pause, StdPause);
    EXPECT_EQ(controller.OpenDialogFolder, AppDir);
    EXPECT_EQ(controller.SaveDialogFolder, AppDir);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowControllerTest, OpenFillsTheListAndKeepsTheDocumentsSettingsOnly) {
    const std::string show =
        WriteShow(dir, "Drei.vsq", {{"a.bmp"}, {"/bilder/b.jpg", false}, {"c.png"}}, 1234);
    view.openAnswer = show;
    controller.OpenVistrelClick();
    // The dialog starts in the old folder. The folder of the chosen file is remembered only after
    // the opening, as the last check shows.
    EXPECT_EQ(view.calls.front(), "open dialog " + AppDir);
    EXPECT_EQ(view.caption, "Vistrel [Drei.vsq]");
    EXPECT_FALSE(controller.Untitled);
    // An entry shows its number and the bare file name, so "/bilder/b.jpg" becomes "2. b.jpg".
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1. a.bmp", "2. b.jpg", "3. c.png"}));
    // Three pictures are listed, but b.jpg is marked as not shown, which leaves two.
    EXPECT_EQ(controller.CountPictures(1), 2);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(list.Selected(0));
    // The pictures now live in the list. The document gives them up and keeps only settings such
    // as the pause, so a later save or start has to copy them back.
    EXPECT_EQ(controller.Document->Count(), 0);
    EXPECT_EQ(controller.Document->Pause, 1234);
    EXPECT_EQ(controller.OpenDialogFolder, dir.path().string() + "/");
}

TEST_F(MainWindowControllerTest, AFailedOpenKeepsTheShowAndNoSaveOverwritesTheFailedFile) {
    // The show that has to survive. Its second picture is hidden and its pause is unusual, so a
    // loss of either would be noticed after saving.
    const std::string kept = WriteShow(dir, "Alt.vsq", {{"a.bmp"}, {"b.bmp", false}}, 4321);
    ASSERT_TRUE(controller.OpenShow(kept));
    // A show saved after a failed open goes to the file that was open before.
    const std::string damagedSource = WriteShow(dir, "Kaputt.vsq", {{"x.bmp"}, {"y.bmp"}}, 1);
    std::string damaged = testing::ReadFileBytes(damagedSource);
    // Cuts the last six bytes off a valid show, so the damage is met only near the end, when part
    // of the file has already been read.
    damaged.resize(damaged.size() - 6);
    std::string preset = testing::ReadFileBytes(WriteShow(dir, "p.vsq", {{"x.bmp"}}, 1));
    // Bytes 12 and 13 hold the type with the low byte first: 0x01 and 0x04 give 0x0401. The rest
    // stays a valid file, so only the type can be the reason for the refusal.
    preset[12] = 0x01;
    preset[13] = 0x04; // a container of type 0x401
    std::filesystem::create_directory(dir.file("Ordner.vsq"));
    struct Case {
        std::string name;
        const char* firstWords; // of the one box the user sees
    };
    const Case cases[] = {
        {dir.file("fehlt.vsq"), "Die Datei"},
        {dir.write("Kaputt.vsq", damaged), "Die Datei"},
        {dir.write("Vorgabe.HTMLPreset", preset), "Die Datei"},
        {dir.file("Ordner.vsq"), "Die Datei"},
        {dir.write("Alt.vlv", std::string("VLVT\x02\x01\x05", 7)), ""}, // truncated: I/O error
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        // False both for the missing file and for the folder. Neither has content to compare, so
        // for them the check after the save is that no file has appeared.
        const bool file = std::filesystem::is_regular_file(c.name);
        const std::string before = file ? testing::ReadFileBytes(c.name) : "";
        EXPECT_FALSE(controller.OpenShow(c.name)) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        // Searching backwards from position 0 can only match at the very start, which makes this a
        // prefix test. The empty prefix of the last case accepts any text.
        EXPECT_EQ(messages.shown[0].text.rfind(c.firstWords, 0), 0u) << messages.shown[0].text;
        EXPECT_EQ(view.caption, "Vistrel [Alt.vsq]");
        EXPECT_EQ(controller.ShowFileName, kept);
        EXPECT_FALSE(controller.Untitled);
        EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1. a.bmp", "2. b.bmp"}));
        EXPECT_EQ(controller.Document->Pause, 4321);
        EXPECT_EQ(controller.Document->Count(), 0);

        // The show still has its old name, so this save writes to Alt.vsq. Had the failed open
        // left its own name behind, the save would overwrite the damaged file.
        controller.SaveVistrelClick();
        EXPECT_TRUE(view.calls.empty()) << "a titled show saves without a dialog";
        if (file) {
            EXPECT_EQ(testing::ReadFileBytes(c.name), before) << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::is_regular_file(c.name)) << c.name;
        }
        // Read back from disk, because the list and the caption alone cannot show that both
        // pictures and the hidden mark were written.
        TVistrel saved;
        ASSERT_TRUE(saved.LoadFromFile(kept));
        EXPECT_EQ(saved.Count(), 2);
        EXPECT_FALSE(saved.GetPicture(1)->ShowImage);
    }
    // Still the one message of the last case: the save after it added none.
    EXPECT_EQ(messages.shown.size(), 1u);
    controller.OpenShow(dir.file("Vorgabe.HTMLPreset"));
    EXPECT_EQ(messages.shown.back().text, "Die Datei \"" + dir.file("Vorgabe.HTMLPreset") +
                                              "\" ist keine Velm-Software Vistrel-Datei!");
}

TEST_F(MainWindowControllerTest, SaveAsTakesTheNameOnlyOnceTheShowIsWritten) {
    list.Add("1. a.bmp", std::make_unique<TPicInfoObject>());
    // An existing folder with the chosen name makes the writing fail after the dialog has already
    // given its answer, which is the moment this test is about.
    std::filesystem::create_directory(dir.file("Ordner"));
    view.saveAnswer = dir.file("Ordner"); // a folder cannot be replaced
    controller.SaveVistrelClick();        // untitled: save as
    EXPECT_EQ(view.calls, std::vector<std::string>{"save dialog " + AppDir});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    // After the failure the caption, the untitled mark and the dialog folder are as before, and
    // the pictures copied into the document for writing are gone again.
    EXPECT_EQ(view.caption, "Vistrel [Unbenannt.vsq]");
    EXPECT_TRUE(controller.Untitled);
    EXPECT_EQ(controller.SaveDialogFolder, AppDir);
    EXPECT_EQ(controller.Document->Count(), 0);

    std::filesystem::create_directory(dir.file("Schauen"));
    view.saveAnswer = dir.file("Schauen/Neu.vsq");
    view.calls.clear();
    // Still untitled, so the same command asks for a name again. This time the file is written,
    // and only now do the caption, the mark and the folder change.
    controller.SaveVistrelClick();
    EXPECT_EQ(view.caption, "Vistrel [Neu.vsq]");
    EXPECT_FALSE(controller.Untitled);
    EXPECT_EQ(controller.SaveDialogFolder, dir.file("Schauen") + "/");
    TVistrel saved;
    EXPECT_TRUE(saved.LoadFromFile(view.saveAnswer));
    EXPECT_EQ(saved.Count(), 1);

    view.saveAnswer.clear(); // cancelled
    controller.SaveVistrelAsClick();
    EXPECT_EQ(controller.ShowFileName, dir.file("Schauen/Neu.vsq"));
}

TEST_F(MainWindowControllerTest, StartCopiesEveryEntryAndClearsTheDocumentAfterwards) {
    // With an empty list the command stops at its message and the view is not asked to show
    // anything.
    controller.StartVistrelClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Sie müssen mindestens 1 Bild in der Liste haben, um eine Vistrel starten zu "
              "können.");
    EXPECT_TRUE(view.calls.empty());

    ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Drei.vsq", {{"a"}, {"b", false}, {"c"}}, 9)));
    std::vector<bool> shown;
    // The flags are taken down while the show runs, because the document is empty again once the
    // command returns.
    view.duringShow = [&](TVistrel& show) {
        for (int32_t i = 0; i < show.Count(); ++i) {
            shown.push_back(show.GetPicture(i)->ShowImage);
        }
    };
    controller.StartVistrelClick();
    // The hidden picture is counted too: the document receives the whole list together with the
    // marks, and skipping is left to the show.
    EXPECT_EQ(view.calls, std::vector<std::string>{"show of 3"});
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(controller.Document->Count(), 0);
    // Clearing removes the pictures only; the pause stays for the next start.
    EXPECT_EQ(controller.Document->Pause, 9);
}

TEST_F(MainWindowControllerTest, AnExceptionInACommandIsShownAndClearsTheDocumentsPictures) {
    list.Add("1. a.bmp", std::make_unique<TPicInfoObject>());
    // Thrown from inside the running show, when the document is filled. The command has to catch
    // it, show its text as an error and still empty the document.
    view.duringShow = [](TVistrel&) { throw std::runtime_error("Fenster weg"); };
    controller.StartVistrelClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fenster weg");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(controller.Document->Count(), 0);

    // Running out of memory gets a text of its own instead of the one the exception carries.
    controller.Hooks.AddPictureClick = [] { throw std::bad_alloc(); };
    controller.AddPictureClick();
    EXPECT_EQ(messages.shown.back().text, "Zu wenig Arbeitsspeicher");
}

TEST_F(MainWindowControllerTest, TheFirstActivationOpensTheStartShowBeforeTheLogoAndOnlyOnce) {
    controller.StartFileName = WriteShow(dir, "Start.vsq", {{"a.bmp"}}, 5);
    std::vector<std::string> order;
    controller.Hooks.ShowTip = [&](bool force) {
        // Takes a copy of the calls made so far, so the order proves that the hints and the logo
        // came before the tip.
        order = view.calls;
        order.push_back(force ? "forced tip" : "tip");
    };
    controller.FormActivate();
    EXPECT_EQ(order, (std::vector<std::string>{"hints", "logo", "tip"}));
    EXPECT_EQ(view.caption, "Vistrel [Start.vsq]") << "opened before the hints and the logo";
    // The name is used up by the opening, so a second activation cannot open the show again.
    EXPECT_TRUE(controller.StartFileName.empty());
    controller.FormActivate();
    // Two calls, hints and logo, come from the first activation; the second adds nothing.
    EXPECT_EQ(view.calls.size(), 2u);
    // Asked for from the menu, the tip is forced, while the one at the start is not.
    controller.TipdesTagesClick();
    EXPECT_EQ(order.back(), "forced tip");
}

TEST_F(MainWindowControllerTest, NewForgetsTheShowWithoutAQuestion) {
    ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Drei.vsq", {{"a"}, {"b"}}, 77)));
    controller.NewVistrelClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(view.caption, "Vistrel [Unbenannt.vsq]");
    EXPECT_TRUE(controller.Untitled);
    // The pause of 77 came from the opened file. A new show returns to the standard value and does
    // not inherit it.
    EXPECT_EQ(controller.Document->Pause, StdPause);
}

TEST(EnabledCommands, FollowTheSelectionAndTheSortMode) {
    struct Case {
        ListState list;
        bool sortMode;
        bool selection, marks, print, wallpaper;
    };
    // The selection column follows the number of selected entries, the last field of the list
    // state. Marking is off only in sort mode, even an empty list allows it. Printing needs
    // exactly one selected entry outside sort mode, and the wallpaper needs only a focused one, so
    // the fourth row has it without a selection.
    const Case cases[] = {
        {{0, -1, true, 0}, false, false, true, false, false},
        {{3, 1, true, 1}, false, true, true, true, true},
        {{3, 1, true, 2}, false, true, true, false, true},
        {{3, 2, true, 0}, false, false, true, false, true}, // focused, nothing selected
        {{3, -1, true, 0}, false, false, true, false, false},
        {{3, 2, false, 1}, true, true, false, false, true}, // sort mode: single selection
        {{3, -1, false, 0}, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        const CommandStates s = EnabledCommands(c.list, c.sortMode);
        // Names the row in a failure, for example "3/2/1 sort" for three entries, index 2 and one
        // selected in sort mode.
        const std::string what = std::to_string(c.list.Count) + "/" +
                                 std::to_string(c.list.ItemIndex) + "/" +
                                 std::to_string(c.list.SelCount) + (c.sortMode ? " sort" : "");
        // These five commands share one condition, so they are compared with the same column.
        for (bool enabled :
             {s.DeletePicture, s.StartApp1, s.SortSubMenu, s.Bildentfernen1, s.StartApp}) {
            EXPECT_EQ(enabled, c.selection) << what;
        }
        EXPECT_EQ(s.MarkAllPics, c.marks) << what;
        EXPECT_EQ(s.ReversMark, c.marks) << what;
        EXPECT_EQ(s.PrintPicture, c.print) << what;
        EXPECT_EQ(s.WinBackground, c.wallpaper) << what;
    }
}

TEST_F(MainWindowControllerTest, ClosingAsksOnlyWithConfirmExit) {
    // The answers are used in order: the first question gets No and keeps the window open, the
    // second gets Yes and lets it close.
    messages.answers = {mrNo, mrYes};
    EXPECT_FALSE(controller.FormCloseQuery());
    EXPECT_TRUE(controller.FormCloseQuery());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Wollen Sie wirklich beenden?");
    EXPECT_EQ(messages.shown[0].buttons, static_cast<TMsgDlgButtons>(mbYes | mbNo));
    // With the option off the window closes without a question, so the number of messages stays at
    // two.
    ConfirmExit = false;
    EXPECT_TRUE(controller.FormCloseQuery());
    EXPECT_EQ(messages.shown.size(), 2u);
}

} // namespace
} // namespace vistrel
