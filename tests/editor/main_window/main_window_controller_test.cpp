// The main window's commands over a fake list and window: the show file commands with the
// open and save as that keep the show when they fail, the start of a show, the guard of a
// command, the first activation and the enabled commands; the changed show, with the save
// question before New, Open and closing.
#include "editor/main_window/main_window_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/main_window/command_states.h"
#include "editor/main_window/picture_list_editing.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/editor/main_window/fake_picture_views.h"
#include "tests/player/player_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user_folders.h"

namespace vistrel {
namespace {

using testing::FakeMainWindowView;
using testing::FakePictureList;

// Short form of an entry for WriteShow: {"a.bmp"} is a shown picture, {"b.bmp", false} a crossed
// one.
struct Picture {
    std::string FileName;
    bool ShowImage = true;
};

// Writes with the document's own SaveToFile, so the tests read files in the real format. An
// existing file of that name is replaced, which lets a loop restore its show. The check is an
// EXPECT because a googletest ASSERT cannot be used in a function that returns a value.
std::string WriteShow(const testing::TempDir& dir, const std::string& name,
                      const std::vector<Picture>& pictures, int32_t pause) {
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
    // FormCreate runs here, so each test begins with a controller that has finished its start-up.
    MainWindowControllerTest() { controller.FormCreate(); }

    // The order of the members matters: the environment and the folders below take their paths
    // from dir, and the controller comes last because it needs the view and the list and must
    // start with those folders in place.
    testing::TempDir dir;
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.path().c_str()};
    testing::UserFolders folders{dir.path()};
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
    // The documents folder, not the program's.
    EXPECT_EQ(controller.OpenDialogFolder, folders.Documents());
    EXPECT_EQ(controller.SaveDialogFolder, folders.Documents());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowControllerTest, OpenFillsTheListAndKeepsTheDocumentsSettingsOnly) {
    const std::string show =
        WriteShow(dir, "Drei.vsq", {{"a.bmp"}, {"/bilder/b.jpg", false}, {"c.png"}}, 1234);
    view.openAnswer = show;
    controller.OpenVistrelClick();
    EXPECT_EQ(view.calls.front(), "open dialog " + folders.Documents());
    EXPECT_EQ(view.caption, "Vistrel [Drei.vsq]");
    EXPECT_FALSE(controller.Untitled);
    // A row's text is its number and the file name without the folder, so /bilder/b.jpg becomes
    // "2. b.jpg".
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1. a.bmp", "2. b.jpg", "3. c.png"}));
    // Two of the three, since b.jpg was saved as not shown.
    EXPECT_EQ(controller.CountPictures(1), 2);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_TRUE(list.Selected(0));
    // After loading, the entries belong to the list; the document keeps only settings such as
    // Pause.
    EXPECT_EQ(controller.Document->Count(), 0);
    EXPECT_EQ(controller.Document->Pause, 1234);
    EXPECT_EQ(controller.OpenDialogFolder, dir.path().string() + "/");
}

TEST_F(MainWindowControllerTest, AFailedOpenKeepsTheShowAndNoSaveOverwritesTheFailedFile) {
    const std::string kept = WriteShow(dir, "Alt.vsq", {{"a.bmp"}, {"b.bmp", false}}, 4321);
    ASSERT_TRUE(controller.OpenShow(kept));
    // A show saved after a failed open goes to the file that was open before.
    const std::string damagedSource = WriteShow(dir, "Kaputt.vsq", {{"x.bmp"}, {"y.bmp"}}, 1);
    std::string damaged = testing::ReadFileBytes(damagedSource);
    // Cuts the end off a valid file, so that it begins well and breaks off while being read.
    damaged.resize(damaged.size() - 6);
    std::string preset = testing::ReadFileBytes(WriteShow(dir, "p.vsq", {{"x.bmp"}}, 1));
    preset[12] = 0x01;
    preset[13] = 0x04; // a container of type 0x401
    // A folder with a show's name: the path exists but cannot be read as a file.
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
        // The missing file and the folder have no bytes to compare; for them the test checks
        // further down that the save created no file.
        const bool file = std::filesystem::is_regular_file(c.name);
        const std::string before = file ? testing::ReadFileBytes(c.name) : "";
        EXPECT_FALSE(controller.OpenShow(c.name)) << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        // rfind with position 0 tests for a prefix. The empty firstWords of the last case matches
        // any text, so there only the number of boxes counts.
        EXPECT_EQ(messages.shown[0].text.rfind(c.firstWords, 0), 0u) << messages.shown[0].text;
        EXPECT_EQ(view.caption, "Vistrel [Alt.vsq]");
        // A failed open must leave the name, the title, the rows and the settings of the show
        // before it, since the save below relies on all of them.
        EXPECT_EQ(controller.ShowFileName, kept);
        EXPECT_FALSE(controller.Untitled);
        EXPECT_EQ(list.Texts(), (std::vector<std::string>{"1. a.bmp", "2. b.bmp"}));
        EXPECT_EQ(controller.Document->Pause, 4321);
        EXPECT_EQ(controller.Document->Count(), 0);

        controller.SaveVistrelClick();
        EXPECT_TRUE(view.calls.empty()) << "a titled show saves without a dialog";
        if (file) {
            EXPECT_EQ(testing::ReadFileBytes(c.name), before) << c.name;
        } else {
            EXPECT_FALSE(std::filesystem::is_regular_file(c.name)) << c.name;
        }
        TVistrel saved;
        // Reads the kept file back: both entries are there and the second is still crossed, so the
        // failed load mixed nothing into the show.
        ASSERT_TRUE(saved.LoadFromFile(kept));
        EXPECT_EQ(saved.Count(), 2);
        EXPECT_FALSE(saved.GetPicture(1)->ShowImage);
    }
    // The box of the last failed open is still the only one, so the save after it reported
    // nothing.
    EXPECT_EQ(messages.shown.size(), 1u);
    controller.OpenShow(dir.file("Vorgabe.HTMLPreset"));
    EXPECT_EQ(messages.shown.back().text, "Die Datei \"" + dir.file("Vorgabe.HTMLPreset") +
                                              "\" ist keine Velm-Software Vistrel-Datei!");
}

TEST_F(MainWindowControllerTest, SaveAsTakesTheNameOnlyOnceTheShowIsWritten) {
    list.Add("1. a.bmp", std::make_unique<TPicInfoObject>());
    std::filesystem::create_directory(dir.file("Ordner"));
    view.saveAnswer = dir.file("Ordner"); // a folder cannot be replaced
    controller.SaveVistrelClick();        // untitled: save as
    EXPECT_EQ(view.calls, std::vector<std::string>{"save dialog " + folders.Documents()});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(view.caption, "Vistrel [Unbenannt.vsq]");
    EXPECT_TRUE(controller.Untitled);
    EXPECT_EQ(controller.SaveDialogFolder, folders.Documents());
    // The document is emptied of pictures after a failed save too.
    EXPECT_EQ(controller.Document->Count(), 0);

    std::filesystem::create_directory(dir.file("Schauen"));
    view.saveAnswer = dir.file("Schauen/Neu.vsq");
    view.calls.clear();
    // The show is still untitled after the failure, so the plain save command asks for a name once
    // more.
    controller.SaveVistrelClick();
    EXPECT_EQ(view.caption, "Vistrel [Neu.vsq]");
    EXPECT_FALSE(controller.Untitled);
    EXPECT_EQ(controller.SaveDialogFolder, dir.file("Schauen") + "/");
    TVistrel saved;
    EXPECT_TRUE(saved.LoadFromFile(view.saveAnswer));
    EXPECT_EQ(saved.Count(), 1);

    view.saveAnswer.clear(); // cancelled
    controller.SaveVistrelAsClick();
    // A cancelled dialog keeps the name from the save before.
    EXPECT_EQ(controller.ShowFileName, dir.file("Schauen/Neu.vsq"));
}

TEST_F(MainWindowControllerTest, StartCopiesEveryEntryAndClearsTheDocumentAfterwards) {
    // With an empty list the command stops at a message, and the show window is not reached.
    controller.StartVistrelClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Sie müssen mindestens 1 Bild in der Liste haben, um eine Vistrel starten zu "
              "können.");
    EXPECT_TRUE(view.calls.empty());

    // Opened directly by name, so no dialog gets into view.calls and the log below holds just the
    // show.
    ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Drei.vsq", {{"a"}, {"b", false}, {"c"}}, 9)));
    std::vector<bool> shown;
    // The flags have to be collected while the show runs, because the document is emptied when it
    // ends.
    view.duringShow = [&](TVistrel& show) {
        for (int32_t i = 0; i < show.Count(); ++i) {
            shown.push_back(show.GetPicture(i)->ShowImage);
        }
    };
    controller.StartVistrelClick();
    EXPECT_EQ(view.calls, std::vector<std::string>{"show of 3"});
    // The crossed entry is handed over as well, with its flag, so the show gets three pictures and
    // not two.
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(controller.Document->Count(), 0);
    // Only the pictures are cleared; the pause from the file outlives the show.
    EXPECT_EQ(controller.Document->Pause, 9);
}

TEST_F(MainWindowControllerTest, AnExceptionInACommandIsShownAndClearsTheDocumentsPictures) {
    list.Add("1. a.bmp", std::make_unique<TPicInfoObject>());
    // Thrown when the document already holds the copied entries, so the clearing must also happen
    // on the way out of an exception.
    view.duringShow = [](TVistrel&) { throw std::runtime_error("Fenster weg"); };
    controller.StartVistrelClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Fenster weg");
    EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
    EXPECT_EQ(controller.Document->Count(), 0);

    // Running out of memory gets a text of its own instead of the exception's.
    controller.RunGuarded([] { throw std::bad_alloc(); });
    EXPECT_EQ(messages.shown.back().text, "Zu wenig Arbeitsspeicher");
}

TEST_F(MainWindowControllerTest, TheFirstActivationOpensTheStartShowBeforeTheLogoAndOnlyOnce) {
    controller.StartFileName = WriteShow(dir, "Start.vsq", {{"a.bmp"}}, 5);
    controller.FormActivate();
    EXPECT_EQ(view.calls, (std::vector<std::string>{"hints", "logo", "tip"}));
    EXPECT_EQ(view.caption, "Vistrel [Start.vsq]") << "opened before the hints and the logo";
    // The name is used up, so a later activation has nothing left to open.
    EXPECT_TRUE(controller.StartFileName.empty());
    controller.FormActivate();
    // Still the three calls from before: the second activation added none.
    EXPECT_EQ(view.calls.size(), 3u);
    // The Help menu's tip is forced: it shows also with tips switched off.
    controller.ShowTips = false;
    controller.TipdesTagesClick();
    EXPECT_EQ(view.calls.size(), 4u);
    EXPECT_EQ(view.calls.back(), "tip");

    // The first activation's is not.
    FakeMainWindowView quietView;
    MainWindowController quiet{quietView, list};
    quiet.FormCreate();
    quiet.ShowTips = false;
    quiet.FormActivate();
    EXPECT_EQ(quietView.calls, (std::vector<std::string>{"hints", "logo"}));
}

TEST_F(MainWindowControllerTest, NewForgetsTheShowWithoutAQuestion) {
    // The show is unchanged after loading, which is why the New command below asks nothing.
    ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Drei.vsq", {{"a"}, {"b"}}, 77)));
    controller.NewVistrelClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(view.caption, "Vistrel [Unbenannt.vsq]");
    EXPECT_TRUE(controller.Untitled);
    // The settings are reset along with the list: 77 gives way to the default.
    EXPECT_EQ(controller.Document->Pause, StdPause);
}

TEST(EnabledCommands, FollowTheSelectionAndTheSortMode) {
    struct Case {
        ListState list;
        bool sortMode;
        // What the table expects: selection needs a selected row; marks holds outside sort mode,
        // even for an empty list; print needs exactly one selected row outside sort mode;
        // wallpaper needs only a focused row, selected or not.
        bool selection, marks, print, wallpaper;
    };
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
        // Names the case in a failure as count, focus and selected rows, such as "3/1/2".
        const std::string what = std::to_string(c.list.Count) + "/" +
                                 std::to_string(c.list.ItemIndex) + "/" +
                                 std::to_string(c.list.SelCount) + (c.sortMode ? " sort" : "");
        // These five share one condition and are checked against the same column.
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
    // Two closings take the two answers in order: No keeps the window open, Yes lets it close.
    messages.answers = {mrNo, mrYes};
    EXPECT_FALSE(controller.FormCloseQuery());
    EXPECT_TRUE(controller.FormCloseQuery());
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Wollen Sie wirklich beenden?");
    EXPECT_EQ(messages.shown[0].buttons, static_cast<TMsgDlgButtons>(mbYes | mbNo));
    ConfirmExit = false;
    EXPECT_TRUE(controller.FormCloseQuery());
    // The count has not moved, so the third closing asked nothing.
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The fixture's show with its second picture crossed by the user.
class ChangedShowTest : public MainWindowControllerTest {
protected:
    // Does what a click on a tick box does in two steps: the list changes its tick, then the
    // handler is told, and after that the show counts as changed. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void OpenAndEdit() {
        ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Alt.vsq", {{"a.bmp"}, {"b.bmp"}}, 5)));
        EXPECT_FALSE(controller.ShowChanged);
        list.SetChecked(1, false);
        editing.PicListBoxClickCheck(1);
        EXPECT_TRUE(controller.ShowChanged);
    }
    // The second picture of a saved show is crossed.
    static bool HasTheEdit(const std::string& file) {
        TVistrel saved;
        // The order of the conditions matters: the path may be a folder in some tests, and the
        // second picture may be asked for only once the count is known to be 2.
        return std::filesystem::is_regular_file(file) && saved.LoadFromFile(file) &&
               saved.Count() == 2 && !saved.GetPicture(1)->ShowImage;
    }

    testing::FakePictureViews views;
    // Works on the fixture's controller, so edits made through it show up in
    // controller.ShowChanged; views must be declared before it.
    PictureListEditing editing{controller, views};
};

TEST_F(ChangedShowTest, TheShowsSettingsTheShowAndTheCDWizardMarkItOnlyWhenTheyChangeIt) {
    // An empty function leaves its step without effect. Each case fills in just one of the three,
    // so a mark can come only from that step.
    struct Case {
        const char* what;
        std::function<void()> settings;      // the show settings dialog
        std::function<void(TVistrel&)> show; // the running show
        std::function<void()> wizard;        // the CD wizard
        bool changes;
    };
    const Case cases[] = {
        {"a new delay", [this] { controller.Document->Pause = 99; }, nullptr, nullptr, true},
        {"new music", [this] { controller.Document->MusicFileName = "/m/a.mid"; }, nullptr, nullptr,
         true},
        {"the settings dialog cancelled", [] {}, nullptr, nullptr, false},
        {"a new delay in the show", nullptr, [](TVistrel& show) { show.Pause = 42; }, nullptr,
         true},
        {"the show only watched", nullptr, [](TVistrel&) {}, nullptr, false},
        {"an entry erased", nullptr, nullptr, [this] { list.Delete(0); }, true},
        {"nothing erased", nullptr, nullptr, [] {}, false},
    };
    for (const Case& c : cases) {
        // Writes and loads the show afresh, which restores both entries and the pause of 5 and
        // clears the mark of the case before.
        ASSERT_TRUE(controller.OpenShow(WriteShow(dir, "Alt.vsq", {{"a.bmp"}, {"b.bmp"}}, 5)));
        view.duringShow = c.show;
        // The test for an empty function is needed because calling an empty std::function throws.
        // The fake window makes the same test for duringShow.
        controller.NoteSettingsChanges([&] {
            if (c.settings) {
                c.settings();
            }
        });
        // Runs in every case, so the cases without a show hook also prove that merely starting a
        // show sets no mark.
        controller.StartVistrelClick();
        controller.NoteRemovedEntries([&] {
            if (c.wizard) {
                c.wizard();
            }
        });
        EXPECT_EQ(controller.ShowChanged, c.changes) << c.what;
    }
}

TEST_F(ChangedShowTest, ALoadOrSaveThatSucceedsClearsTheMarkAndOneThatFailsKeepsIt) {
    OpenAndEdit();
    EXPECT_FALSE(controller.OpenShow(dir.file("fehlt.vsq")));
    EXPECT_TRUE(controller.ShowChanged);
    controller.SaveVistrelClick();
    EXPECT_FALSE(controller.ShowChanged);
    EXPECT_TRUE(HasTheEdit(dir.file("Alt.vsq")));

    // Set by hand because the save above has just cleared it, and a failing save can only be seen
    // to keep a mark that is there.
    controller.ShowChanged = true;
    std::filesystem::remove(dir.file("Alt.vsq"));
    std::filesystem::create_directory(dir.file("Alt.vsq")); // cannot be replaced
    controller.SaveVistrelClick();
    EXPECT_TRUE(controller.ShowChanged);
    // Save as fails in the same way when the chosen name is an existing folder.
    view.saveAnswer = dir.file("Ordner");
    std::filesystem::create_directory(view.saveAnswer);
    controller.SaveVistrelAsClick();
    EXPECT_TRUE(controller.ShowChanged);
    view.saveAnswer = dir.file("Neu.vsq");
    controller.SaveVistrelAsClick();
    EXPECT_FALSE(controller.ShowChanged);
    EXPECT_TRUE(HasTheEdit(view.saveAnswer));

    // Marked again, so that the load has something to clear.
    controller.ShowChanged = true;
    ASSERT_TRUE(controller.OpenShow(view.saveAnswer));
    EXPECT_FALSE(controller.ShowChanged);
}

TEST_F(ChangedShowTest, NewOpenAndClosingAskFirstAndGoOnOnlyWhenNothingIsLost) {
    enum class Command { New, Open, Close };
    struct Case {
        const char* what;
        Command command;
        bool untitled;
        // The button pressed at the save question, queued as the only answer of the case.
        int answer;
        std::string saveAs; // the save dialog's answer for an untitled show
        bool saveFails;     // the show's file cannot be replaced
        // Whether the command was carried out: after No, or after Yes with a save that worked.
        bool goesOn;
        std::string savedTo; // the file with the edit afterwards, "" none
    };
    const std::string folder = dir.file("Ordner");
    std::filesystem::create_directory(folder);
    const Case cases[] = {
        {"New, Yes", Command::New, false, mrYes, "", false, true, "Alt.vsq"},
        {"New, No", Command::New, false, mrNo, "", false, true, ""},
        {"New, Cancel", Command::New, false, mrCancel, "", false, false, ""},
        {"New, Yes, the save fails", Command::New, false, mrYes, "", true, false, ""},
        {"Open, Yes, untitled", Command::Open, true, mrYes, "Neu.vsq", false, true, "Neu.vsq"},
        {"Open, Yes, save as cancelled", Command::Open, true, mrYes, "", false, false, ""},
        {"Open, No", Command::Open, false, mrNo, "", false, true, ""},
        {"Open, Cancel", Command::Open, false, mrCancel, "", false, false, ""},
        {"closing, Yes", Command::Close, false, mrYes, "", false, true, "Alt.vsq"},
        {"closing, Yes, the save fails", Command::Close, false, mrYes, "", true, false, ""},
        {"closing, Yes, untitled, save as fails", Command::Close, true, mrYes, "Ordner", false,
         false, ""},
        {"closing, No", Command::Close, false, mrNo, "", false, true, ""},
        {"closing, Cancel", Command::Close, false, mrCancel, "", false, false, ""},
    };
    const std::string other = WriteShow(dir, "Andere.vsq", {{"x.bmp"}}, 7);
    for (const Case& c : cases) {
        // The case before may have left a folder under this name; remove_all takes a folder or a
        // file and accepts that nothing is there.
        std::filesystem::remove_all(dir.file("Alt.vsq"));
        std::filesystem::remove(dir.file("Neu.vsq"));
        // Without this, New would ask about the edit left by the case before.
        controller.ShowChanged = false;
        controller.NewVistrelClick();
        OpenAndEdit();
        if (c.untitled) {
            // Only the name and the flag change, so the list keeps its edit and the show its mark,
            // as if it had never been saved.
            controller.SetFileName(UntitledShowName);
            controller.Untitled = true;
        }
        // Must be read before the next step, which may put a folder in the file's place.
        const std::string original = testing::ReadFileBytes(dir.file("Alt.vsq"));
        if (c.saveFails) {
            std::filesystem::remove(dir.file("Alt.vsq"));
            std::filesystem::create_directory(dir.file("Alt.vsq"));
        }
        view.saveAnswer = c.saveAs.empty() ? "" : dir.file(c.saveAs);
        // A file other than the open one, so its name in ShowFileName proves that the open went
        // through.
        view.openAnswer = other;
        view.calls.clear();
        messages.shown.clear();
        messages.answers = {c.answer};

        // Each command shows its success in its own way: New by an empty untitled list, Open by
        // the new file name, closing by its return value.
        bool wentOn = false;
        switch (c.command) {
        case Command::New:
            controller.NewVistrelClick();
            wentOn = controller.Untitled && list.Count() == 0;
            break;
        case Command::Open:
            controller.OpenVistrelClick();
            wentOn = controller.ShowFileName == other;
            break;
        case Command::Close:
            wentOn = controller.FormCloseQuery();
            break;
        }
        EXPECT_EQ(wentOn, c.goesOn) << c.what;
        ASSERT_FALSE(messages.shown.empty()) << c.what;
        const std::string name = c.untitled ? "Unbenannt.vsq" : "Alt.vsq";
        EXPECT_EQ(messages.shown[0].text, "Die Vistrel \"" + name +
                                              "\" wurde geändert. Wollen Sie die Änderungen "
                                              "speichern?")
            << c.what;
        EXPECT_EQ(messages.shown[0].buttons, static_cast<TMsgDlgButtons>(mbYes | mbNo | mbCancel));
        // After the answer only a failed save's error box, never the question to end.
        for (size_t i = 1; i < messages.shown.size(); ++i) {
            // Any box after the first must be an error, so a command that asked twice would fail
            // here.
            EXPECT_EQ(messages.shown[i].type, TMsgDlgType::mtError) << c.what;
        }
        // There is a second box exactly when the save hits a folder, either in place of the show's
        // file or as the name chosen in the dialog.
        EXPECT_EQ(messages.shown.size() > 1, c.saveFails || c.saveAs == "Ordner") << c.what;
        // Looking at the first call is enough: in an Open case the save dialog comes before the
        // open dialog.
        const bool dialog = !view.calls.empty() && view.calls[0].rfind("save dialog", 0) == 0;
        EXPECT_EQ(dialog, c.untitled && c.answer == mrYes) << c.what;
        if (!c.savedTo.empty()) {
            EXPECT_TRUE(HasTheEdit(dir.file(c.savedTo))) << c.what;
        } else if (!c.saveFails) {
            EXPECT_EQ(testing::ReadFileBytes(dir.file("Alt.vsq")), original) << c.what;
            EXPECT_FALSE(std::filesystem::exists(dir.file("Neu.vsq"))) << c.what;
        }
        // A show still open keeps its mark until it is saved.
        if (!c.goesOn) {
            // Covers Cancel, a failed save and a cancelled save dialog: in all three the edit
            // exists only in the list.
            EXPECT_TRUE(controller.ShowChanged) << c.what;
        }
    }
}

TEST_F(ChangedShowTest, ConfirmExitStillAsksWhenTheShowIsUnchanged) {
    OpenAndEdit();
    // Clears the mark, so the closing below can only ask the general question and not the one
    // about saving.
    controller.SaveVistrelClick();
    messages.answers = {mrNo};
    EXPECT_FALSE(controller.FormCloseQuery());
    // One box in all: the save reported nothing and the closing asked once.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Wollen Sie wirklich beenden?");
}

} // namespace
} // namespace vistrel
