// Editing the picture list on a fake list and window, the boxes answered from a queue:
// adding with its two questions, removing, ticks and crosses, selecting, sorting, moves in
// sort mode, the settings of the selected pictures with their controls' enabled states,
// and the keys; which commands mark the show changed. After every step each row's tick is
// its entry's ShowImage and each text its number and name.
#include "editor/main_window/picture_list_editing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_drag.h"
#include "editor/main_window/picture_list.h"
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

using Names = std::vector<std::string>;

// The members build on one another in declaration order: the temp folder comes first, then the
// environment, user folders and settings that point into it, and only then the window, the editing
// object and the pane. Moving a member up past one it is built from would hand over something not
// yet constructed.
class PictureListEditingTest : public ::testing::Test {
protected:
    // The constructor body runs once every member exists, so the pane can be passed on although it
    // is declared last.
    PictureListEditingTest() {
        window.FormCreate();
        window.SetPicturePane(&pane);
    }

    // Pictures "p0.jpg" ... with the given ticks, nothing selected.
    void Fill(const std::vector<bool>& ticks) {
        // Entries go straight into the fake list, past the commands under test, so filling it
        // neither asks a question nor goes through an editing command.
        for (size_t i = 0; i < ticks.size(); ++i) {
            auto entry = std::make_unique<TPicInfoObject>();
            entry->FileName = "p" + std::to_string(i) + ".jpg";
            entry->ShowImage = ticks[i];
            // The row number is the count before the add, which is the index the new row will get.
            // The text has a statement of its own because the entry is moved in the next one, and
            // its name must be read before that.
            const std::string text = PictureItemText(list.Count(), entry->FileName);
            list.Add(text, std::move(entry));
        }
    }
    void Fill(size_t count) { Fill(std::vector<bool>(count, true)); }
    // Adds to the selection and clears nothing: Select({0}) followed later by Select({1}) leaves
    // both rows selected. A test that needs a fresh selection has to clear the list or deselect
    // the rows first.
    void Select(const std::vector<int32_t>& rows) {
        for (int32_t row : rows) {
            list.SetSelected(row, true);
        }
    }
    // Gives the stored names in row order with their folders, not the numbered texts shown in the
    // rows.
    Names FileNames() const {
        Names names;
        for (int32_t i = 0; i < list.Count(); ++i) {
            names.push_back(list.Entry(i).FileName);
        }
        return names;
    }
    // The rows come in ascending order, which the comparisons rely on. In single selection the
    // result is the row of the item index.
    std::vector<int32_t> SelectedRows() const { return SelectedItems(list); }
    // The list's conventions, checked after every step.
    void ExpectConventions(const std::string& step) const {
        for (int32_t i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Checked(i), list.Entry(i).ShowImage) << step << ", row " << i;
            // The number shown is the row plus one, so row 0 holding /b/a.wmf reads "1. a.wmf". A
            // command that moves or removes rows without renumbering them fails here.
            EXPECT_EQ(list.Text(i), PictureItemText(i, list.Entry(i).FileName))
                << step << ", row " << i;
        }
        EXPECT_EQ(list.updates, 0) << step;
    }
    // The questions shown, shortened: "dup NAME" or "ext NAME EXT".
    Names Questions() const {
        // Reads the boxes back in the order they were shown and also checks the buttons and type
        // of each one, so calling it is an assertion in itself.
        Names asked;
        for (const MessageRequest& m : messages.shown) {
            EXPECT_EQ(m.buttons, mbYes | mbNo | mbAbort | mbAll);
            EXPECT_EQ(m.type, TMsgDlgType::mtConfirmation);
            // Takes the text between the first pair of quotes. In 'Die Datei "/b/x.gif" hat' the
            // first quote is at 10, so open is 11; the next quote is at 19, which gives the 8
            // characters of the name.
            const size_t open = m.text.find('"') + 1;
            const std::string name = m.text.substr(open, m.text.find('"', open) - open);
            // Only the duplicate question contains this phrase; a box without it is read as the
            // extension question.
            if (m.text.find("ist schon in der Liste vorhanden") != std::string::npos) {
                asked.push_back("dup " + name);
            } else {
                // The extension stands between (" and "), full stop included. For a name without
                // one the two marks touch and the piece is empty, so the entry ends in a space, as
                // in "ext /b/Bild ".
                const size_t ext = m.text.find("(\"") + 2;
                asked.push_back("ext " + name + " " +
                                m.text.substr(ext, m.text.find("\")", ext) - ext));
            }
        }
        return asked;
    }

    testing::TempDir dir;
    // The main window reads its tip settings when it is created.
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.path().c_str()};
    testing::UserFolders folders{dir.path()};
    testing::ProgramFolderSettings settings{dir.path().string()};
    testing::RecordingMessages messages;
    testing::FakePictureList list;
    testing::FakeMainWindowView windowView;
    // Must stay below the config variable as well as below the two fakes it is built from, or it
    // would read its settings from the real user folder.
    MainWindowController window{windowView, list};
    testing::FakePictureViews views;
    PictureListEditing editing{window, views};
    // Counts the preview requests since the last reset. Commands that should leave the preview
    // alone are checked by this number standing still.
    int previews = 0;
    // The picture side: counts the previews; the controls are the editing's.
    struct CountingPane final : PicturePane {
        // Only binds the reference, so it can be built while the fixture is still under
        // construction.
        explicit CountingPane(PictureListEditingTest& Test) : test(Test) {}
        void PicListBoxClick() override { ++test.previews; }
        // Closes the circle: a request for new control states that reaches the pane goes back to
        // the editing object, which works them out and passes them to the fake views.
        void UpdatePictureControls() override { test.editing.UpdatePictureControls(); }
        PictureListEditingTest& test;
    } pane{*this};
};

// Each case seeds the list, queues the answers and compares three things: what was added, what was
// asked and in which order, and that no answer was left over.
TEST_F(PictureListEditingTest, AddingAsksAboutDuplicatesAndUnknownExtensionsAsTheAnswersSay) {
    struct Case {
        const char* what;
        Names before;
        Names files;
        // Used up one per box in the order asked, so a case lists exactly as many answers as it
        // expects questions.
        std::vector<int> answers;
        // Only the names that join the list, in order; the ones from before are put in front of
        // them when comparing.
        Names added;
        Names asked;
    };
    // A file can raise both questions, and a No to the first is final: with a.gif already listed,
    // No and then Yes still adds nothing, though the extension question is asked. All silences the
    // later questions of the same call but doesn't revive a file already refused, so No and then
    // All leaves a.gif out and takes b.txt unasked.
    const Case cases[] = {
        {"a duplicate, No", {"/b/a.jpg"}, {"/B/A.JPG"}, {mrNo}, {}, {"dup /B/A.JPG"}},
        {"a duplicate, Yes", {"/b/a.jpg"}, {"/b/a.jpg"}, {mrYes}, {"/b/a.jpg"}, {"dup /b/a.jpg"}},
        {"a relative entry never matches a full path",
         {"a.jpg"},
         {"/b/a.jpg"},
         {},
         {"/b/a.jpg"},
         {}},
        {"No, then All for the rest of the call",
         {"x.png"},
         {"x.png", "x.png", "X.PNG"},
         {mrNo, mrAll},
         {"x.png", "X.PNG"},
         {"dup x.png", "dup x.png"}},
        {"Abort keeps the files before it",
         {},
         {"/b/1.jpg", "C:\\a.gif", "/b/2.jpg"},
         {mrAbort},
         {"/b/1.jpg"},
         {"ext C:\\a.gif .gif"}},
        {"both questions: No, then Yes adds nothing",
         {"a.gif"},
         {"a.gif"},
         {mrNo, mrYes},
         {},
         {"dup a.gif", "ext a.gif .gif"}},
        {"both questions: No, then All stops the extension questions",
         {"a.gif"},
         {"a.gif", "b.txt"},
         {mrNo, mrAll},
         {"b.txt"},
         {"dup a.gif", "ext a.gif .gif"}},
        {"an answer of none of the four is No",
         {},
         {"a.doc", "b.doc"},
         {mrCancel, mrOk},
         {},
         {"ext a.doc .doc", "ext b.doc .doc"}},
        {"no extension, a trailing full stop, a full stop in a folder",
         {},
         {"/b/Bild", "/b/Bild.", "/b.x/Bild"},
         {mrYes, mrYes, mrNo},
         {"/b/Bild", "/b/Bild."},
         {"ext /b/Bild ", "ext /b/Bild. .", "ext /b.x/Bild "}},
        {"every supported extension in any case",
         {},
         {"a.Bmp", "b.jpeg", "c.PNG", "d.pcx", "e.tga", "f.wmf", "g.EMF", "h.ico", "i.jpg"},
         {},
         {"a.Bmp", "b.jpeg", "c.PNG", "d.pcx", "e.tga", "f.wmf", "g.EMF", "h.ico", "i.jpg"},
         {}},
    };
    for (const Case& c : cases) {
        list.Clear();
        for (const std::string& name : c.before) {
            // Goes past AddFiles and its questions, so a name such as a.gif can be put in the list
            // without an answer being queued for it.
            editing.AddPictureToList(name);
        }
        messages.shown.clear();
        messages.answers.assign(c.answers.begin(), c.answers.end());
        editing.AddFiles(c.files);
        Names expected = c.before;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(FileNames(), expected) << c.what;
        EXPECT_EQ(Questions(), c.asked) << c.what;
        // A leftover answer means that a question expected by the case never came.
        EXPECT_TRUE(messages.answers.empty()) << c.what;
        ExpectConventions(c.what);
    }
    // The counter was not reset between the cases, so this one check covers all of them.
    EXPECT_EQ(previews, 0) << "adding leaves the preview";
    EXPECT_EQ(list.SelCount(), 0);

    // The texts as they stand, each a box of its own.
    list.Clear();
    messages.shown.clear();
    // Two answers for three boxes: the extension question of the first call and the duplicate
    // question of the second use them up. The third box finds the queue empty, and only its
    // appearance is checked.
    messages.answers = {mrYes, mrYes};
    editing.AddFiles({"/b/x.gif"});
    editing.AddFiles({"/b/x.gif"}); // the flags are fresh on every call
    // Stops the test here if boxes are absent, since the next checks index into the vector.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[0].text,
              "Die Datei \"/b/x.gif\" hat eine Erweiterung (\".gif\"), die keinem unterstützten "
              "Dateiformat zuzuordnen werden kann.\r\rSoll sie dennoch hinzugefügt werden?");
    EXPECT_EQ(messages.shown[1].text, "Die Datei \"/b/x.gif\" ist schon in der Liste "
                                      "vorhanden.\r\rSoll sie dennoch hinzugefügt werden?");

    // Without the duplicate check only the extension asks.
    DoublePicsCheck = false;
    messages.shown.clear();
    // The file is in the list from the first call, so the duplicate question would come up if the
    // check were still on.
    editing.AddFiles({"/b/x.gif"});
    EXPECT_EQ(Questions(), Names({"ext /b/x.gif .gif"}));
}

TEST_F(PictureListEditingTest, TheDuplicateQuestionKnowsTheListAsEveryCommandLeftIt) {
    // Asking has a side effect. A known name is refused by the queued No and the list stays as it
    // was, but an unknown .jpg raises no question and is added at the end. The steps below depend
    // on those additions.
    const auto asked = [&](const std::string& name) {
        messages.shown.clear();
        messages.answers = {mrNo};
        editing.AddFiles({name});
        return !messages.shown.empty();
    };
    editing.AddFiles({"/b/a.jpg", "/b/b.jpg", "/b/c.jpg", "/b/d.jpg"});
    EXPECT_TRUE(asked("/B/A.jpg"));
    Select({0});
    editing.DeletePictureClick();
    // Leaves the list as b, c, d, a, because the unknown name was appended by the probe itself.
    EXPECT_FALSE(asked("/b/a.jpg")) << "removed, then added anew";
    editing.SortNameDownClick(); // d, c, b, a
    EXPECT_TRUE(asked("/b/c.jpg")) << "after sorting";
    // After the descending sort row 1 is c, so this crosses out the picture that the next command
    // removes.
    list.SetChecked(1, false);
    editing.DeleteUncheckedClick();
    EXPECT_FALSE(asked("/b/c.jpg")) << "crossed and removed";
    list.Clear();
    EXPECT_FALSE(asked("/b/d.jpg")) << "an emptied list";
    ExpectConventions("asked");
}

TEST_F(PictureListEditingTest, ANewPictureIsTickedAndAMetafileGetsAWhiteBackground) {
    // The last extension decides, in any case: b.EMF counts as a metafile and d.emf.jpg doesn't.
    editing.AddFiles({"/b/a.wmf", "/b/b.EMF", "/b/c.jpg", "/b/d.emf.jpg"});
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Text(0), "1. a.wmf");
    EXPECT_EQ(list.Entry(0).BgColor, clWhite);
    EXPECT_EQ(list.Entry(1).BgColor, clWhite);
    EXPECT_EQ(list.Entry(2).BgColor, DefaultBgColor);
    EXPECT_EQ(list.Entry(3).BgColor, DefaultBgColor);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(list.Checked(i));
    }
    ExpectConventions("added");
}

// The folder is remembered only from a dialog that returned files. The cancelled first call leaves
// the pictures folder in place for the second, and the second makes the third start in
// /bilder/urlaub/, although its other file came from /bilder/.
TEST_F(PictureListEditingTest, TheDialogAddsItsFilesAndStartsNextTimeInTheFirstOnesFolder) {
    views.chosenPictures = {};
    editing.AddPictureClick();
    views.chosenPictures = {"/bilder/urlaub/a.jpg", "/bilder/b.jpg"};
    editing.AddPictureClick();
    // The third dialog returns the same two files, both now duplicates. No drops a.jpg and Yes
    // adds b.jpg a second time, which makes three entries.
    messages.answers = {mrNo, mrYes};
    editing.AddPictureClick();
    // First the pictures folder, not the program's.
    EXPECT_EQ(views.dialogFolders,
              Names({folders.Pictures(), folders.Pictures(), "/bilder/urlaub/"}));
    EXPECT_EQ(FileNames(), Names({"/bilder/urlaub/a.jpg", "/bilder/b.jpg", "/bilder/b.jpg"}));
}

TEST_F(PictureListEditingTest, RemovingTheSelectedRenumbersAndMovesTheItemIndex) {
    struct Case {
        const char* what;
        size_t count;
        bool multiSelect;
        std::vector<int32_t> selected; // in single selection: the item index
        Names left;
        int32_t itemIndex;
    };
    // The expected index fits the highest removed row, capped at the last row left. Removing 2 and
    // 5 of 8 leaves rows 0 to 5 and gives 5; removing 6 and 7 also gives 5; removing row 3 of 4 in
    // sort mode gives 2; an emptied list gives -1. With nothing removed the index keeps its
    // starting value of 1.
    const Case cases[] = {
        {"2 and 5 of 8", 8, true, {2, 5}, {"p0", "p1", "p3", "p4", "p6", "p7"}, 5},
        {"the last two", 8, true, {6, 7}, {"p0", "p1", "p2", "p3", "p4", "p5"}, 5},
        {"all", 3, true, {0, 1, 2}, {}, -1},
        {"nothing selected", 3, true, {}, {"p0", "p1", "p2"}, 1},
        {"sort mode", 4, false, {1}, {"p0", "p2", "p3"}, 1},
        {"sort mode, the last", 4, false, {3}, {"p0", "p1", "p2"}, 2},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.SetMultiSelect(c.multiSelect);
        Fill(c.count);
        list.SetItemIndex(1);
        if (c.multiSelect) {
            Select(c.selected);
        } else {
            // Single selection has no separate selected rows, so the item index stands for them. A
            // case in this mode must name a row, because front() needs a non-empty vector.
            list.SetItemIndex(c.selected.front());
        }
        // Cleared before the command, so that a true afterwards can only come from the command
        // setting the focus.
        views.listFocused = false;
        previews = 0;
        editing.DeletePictureClick();
        Names left;
        for (const std::string& name : FileNames()) {
            // Cuts off the four characters of ".jpg" to match the short names in the table.
            left.push_back(name.substr(0, name.size() - 4));
        }
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(list.ItemIndex(), c.itemIndex) << c.what;
        const bool removed = c.left.size() != c.count;
        EXPECT_EQ(previews, removed ? 1 : 0) << c.what;
        EXPECT_EQ(views.listFocused, removed) << c.what;
        ExpectConventions(c.what);
    }
}

TEST_F(PictureListEditingTest, CrossedPicturesGoAndTicksSwapForEveryRow) {
    Fill({true, false, true, false});
    // Turns tick, cross, tick, cross into cross, tick, cross, tick, so the removal that follows
    // takes p0 and p2 and keeps p1 and p3.
    editing.ReverseCheckMarkClick();
    ExpectConventions("swapped");
    EXPECT_EQ(
        std::vector<bool>({list.Checked(0), list.Checked(1), list.Checked(2), list.Checked(3)}),
        std::vector<bool>({false, true, false, true}));
    editing.DeleteUncheckedClick();
    EXPECT_EQ(FileNames(), Names({"p1.jpg", "p3.jpg"}));
    ExpectConventions("crossed removed");
    // One preview for the swap and one for the removal.
    EXPECT_EQ(previews, 2);

    // Both remaining pictures are ticked, so swapping crosses them out and the removal empties the
    // list.
    editing.ReverseCheckMarkClick();
    editing.DeleteUncheckedClick();
    EXPECT_EQ(list.Count(), 0) << "all crossed";
    previews = 0;
    editing.DeleteUncheckedClick();
    editing.ReverseCheckMarkClick();
    EXPECT_EQ(previews, 0) << "an empty list";
}

TEST_F(PictureListEditingTest, SelectAllAndInvertActOutsideSortModeOnly) {
    Fill(4);
    Select({1});
    editing.ReversMarkClick();
    EXPECT_EQ(SelectedRows(), std::vector<int32_t>({0, 2, 3}));
    editing.MarkAllPicsClick();
    EXPECT_EQ(SelectedRows(), std::vector<int32_t>({0, 1, 2, 3}));
    EXPECT_EQ(previews, 2);

    // Sort mode is set by hand here, without its command, so the single selection that goes with
    // it has to be set as well.
    window.SortMode = true;
    list.SetMultiSelect(false);
    list.SetItemIndex(2);
    editing.MarkAllPicsClick();
    editing.ReversMarkClick();
    EXPECT_EQ(SelectedRows(), std::vector<int32_t>({2}));
    // Still the two from before: in sort mode both commands return without asking for a preview.
    EXPECT_EQ(previews, 2);
}

TEST_F(PictureListEditingTest, TheFourSortsCarryTheEntriesAndSelectNothing) {
    for (const char* name : {"/x/b.jpg", "/x/A.bmp", "/x/c.BMP", "/x/a.jpg", "/x/B.png"}) {
        editing.AddPictureToList(name);
    }
    // Row 2 is /x/c.BMP. Its cross and its comment mark it, to show that a sort moves the whole
    // entry and not just the name.
    list.SetChecked(2, false);
    list.Entry(2).Comment = "drei";
    Select({0, 3});
    struct Case {
        void (PictureListEditing::*sort)();
        Names order;
    };
    // Case doesn't count, and the other part of the name breaks ties: by name A.bmp comes before
    // a.jpg, and by extension the two BMP files are ordered A, c. The descending orders are the
    // exact reverse of the ascending ones.
    const Case cases[] = {
        {&PictureListEditing::SortNameUpClick,
         {"/x/A.bmp", "/x/a.jpg", "/x/b.jpg", "/x/B.png", "/x/c.BMP"}},
        {&PictureListEditing::SortNameDownClick,
         {"/x/c.BMP", "/x/B.png", "/x/b.jpg", "/x/a.jpg", "/x/A.bmp"}},
        {&PictureListEditing::SortExtUpClick,
         {"/x/A.bmp", "/x/c.BMP", "/x/a.jpg", "/x/b.jpg", "/x/B.png"}},
        {&PictureListEditing::SortExtDownClick,
         {"/x/B.png", "/x/b.jpg", "/x/a.jpg", "/x/c.BMP", "/x/A.bmp"}},
    };
    for (const Case& c : cases) {
        (editing.*c.sort)();
        EXPECT_EQ(FileNames(), c.order);
        EXPECT_EQ(list.SelCount(), 0);
        // After a sort the entries are back in the list and the window's document holds none of
        // them.
        EXPECT_EQ(window.Document->Count(), 0);
        ExpectConventions(c.order.front());
        for (int32_t i = 0; i < list.Count(); ++i) {
            // The row changes with each order, so the marked picture is found by its name.
            const bool third = list.Entry(i).FileName == "/x/c.BMP";
            EXPECT_EQ(list.Checked(i), !third);
            EXPECT_EQ(list.Entry(i).Comment, third ? "drei" : "");
        }
    }
    EXPECT_EQ(previews, 0);
    list.Clear();
    editing.SortNameUpClick();
    EXPECT_EQ(window.Document->Count(), 0) << "an empty list";
}

TEST_F(PictureListEditingTest, SortModeMovesOneItemAndRenumbersOnlyTheRangeBetween) {
    struct Case {
        int32_t from;
        int32_t onto; // -1: below the last item
        Names order;
        bool accepted;
    };
    // The dragged item takes the row it is dropped on and those between shift by one: 0 onto 3
    // moves p1 to p3 up a row, 3 onto 0 moves p0 to p2 down. The item itself and the empty space
    // below the last row are refused as targets.
    const Case cases[] = {
        {0, 3, {"p1", "p2", "p3", "p0", "p4"}, true},
        {3, 0, {"p3", "p0", "p1", "p2", "p4"}, true},
        {2, 2, {"p0", "p1", "p2", "p3", "p4"}, false},
        {2, -1, {"p0", "p1", "p2", "p3", "p4"}, false},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.SetMultiSelect(true);
        Fill(5);
        // The case before left sort mode on, and the command is a toggle. Without this step the
        // click below would switch the mode off.
        if (window.SortMode) {
            editing.SortModeClick();
        }
        list.SetItemIndex(c.from);
        // The item index alone isn't enough in multiple selection: the row must also be selected
        // to stay current when sort mode begins.
        list.SetSelected(c.from, true);
        editing.SortModeClick();
        ASSERT_TRUE(window.SortMode);
        EXPECT_FALSE(list.MultiSelect());
        EXPECT_TRUE(views.sortMode);
        EXPECT_EQ(list.ItemIndex(), c.from) << "the current picture stays selected";
        // No case touches row 4, so this odd text survives only if the move renumbers just the
        // rows between source and target. A renumbering of the whole list would overwrite it.
        list.SetText(4, "unberührt");
        previews = 0;

        editing.PicListBoxStartDrag();
        EXPECT_FALSE(editing.PicListBoxDragOver(false, 1)) << "another source";
        EXPECT_EQ(editing.PicListBoxDragOver(true, c.onto), c.accepted);
        EXPECT_EQ(views.dropLine, c.accepted ? c.onto : -1);
        // The drop is sent even when the drag was refused, and it must then leave order, index and
        // preview as they were.
        editing.PicListBoxDragDrop(true, c.onto);
        EXPECT_EQ(views.dropLine, -1);

        Names order;
        for (const std::string& name : FileNames()) {
            order.push_back(name.substr(0, 2));
        }
        EXPECT_EQ(order, c.order) << c.from << " onto " << c.onto;
        EXPECT_EQ(list.Text(4), "unberührt") << "outside the moved range";
        EXPECT_EQ(list.ItemIndex(), c.accepted ? c.onto : c.from);
        EXPECT_EQ(previews, c.accepted ? 1 : 0);
        // Puts the proper text back, since the marker itself breaks the convention checked next.
        list.SetText(4, PictureItemText(4, list.Entry(4).FileName));
        ExpectConventions("moved");
    }
    // Without a dragged item nothing is accepted.
    list.SetItemIndex(-1);
    EXPECT_FALSE(editing.PicListBoxDragOver(true, 1));
}

TEST_F(PictureListEditingTest, SortModeKeepsASingleCurrentPictureSelectedElseNothing) {
    Fill(4);
    Select({1, 2});
    // The focus sits on row 3, outside the selection of rows 1 and 2, so it must not be taken for
    // the current picture.
    list.SetItemIndex(3);
    editing.SortModeClick();
    EXPECT_EQ(list.ItemIndex(), -1) << "two were selected";
    EXPECT_EQ(windowView.states.MarkAllPics, false);
    list.SetItemIndex(2);
    editing.SortModeClick();
    EXPECT_FALSE(window.SortMode);
    EXPECT_TRUE(list.MultiSelect());
    // On leaving the mode, the item picked in single selection becomes the one selected row.
    EXPECT_EQ(SelectedRows(), std::vector<int32_t>({2}));
    EXPECT_TRUE(windowView.states.MarkAllPics);
    list.SetItemIndex(0); // focused, the selection elsewhere
    editing.SortModeClick();
    // With exactly one row selected, the selection wins over the focus: row 2 is kept although the
    // index stood at 0.
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(previews, 0);
}

TEST_F(PictureListEditingTest, ControlsAreEnabledBySelectionAndTheShowAndZoomBoxes) {
    Fill(4);
    struct Case {
        const char* what;
        bool multiSelect;
        std::vector<int32_t> selected;
        int32_t itemIndex;
        bool showImage;
        bool zoomImage;
        // Enabled: show, zoom, keep proportions, centre, comment, colour button.
        std::vector<bool> enabled;
    };
    // Without a picture everything is off. A picture that isn't shown leaves only the show box on,
    // so that it can be turned back. For a shown one the zoom box chooses between its two
    // companions: zoom on enables the proportions box, zoom off the centre box.
    const Case cases[] = {
        {"none", true, {}, -1, true, true, {false, false, false, false, false, false}},
        {"focus on an unselected row",
         true,
         {},
         2,
         true,
         true,
         {false, false, false, false, false, false}},
        {"one", true, {1}, 1, true, true, {true, true, true, false, true, true}},
        {"one, no zoom", true, {1}, 1, true, false, {true, true, false, true, true, true}},
        {"one, not shown", true, {1}, 1, false, true, {true, false, false, false, false, false}},
        {"several", true, {0, 3}, 3, true, false, {true, true, false, true, true, true}},
        {"sort mode", false, {}, 2, true, true, {true, true, true, false, true, true}},
        {"sort mode, none", false, {}, -1, true, true, {false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Rows selected by the case before are cleared in multiple selection, then the case's own
        // mode is set. The selection and index follow last, so that the mode change can't disturb
        // them.
        list.SetMultiSelect(true);
        for (int32_t i = 0; i < list.Count(); ++i) {
            list.SetSelected(i, false);
        }
        list.SetMultiSelect(c.multiSelect);
        Select(c.selected);
        list.SetItemIndex(c.itemIndex);
        editing.ZoomImageCheckClick(c.zoomImage);
        editing.ShowImageCheckClick(c.showImage);
        const PictureControlStates& s = views.controls;
        // The states the view last received must equal those worked out anew, so a setter that
        // forgets to refresh the view fails here.
        EXPECT_EQ(s, editing.Controls()) << c.what;
        EXPECT_EQ(
            std::vector<bool>({s.ShowImageEnabled, s.ZoomImageEnabled, s.KeepProportionsEnabled,
                               s.CenterImageEnabled, s.ShowCommentEnabled, s.BgColorBtnEnabled}),
            c.enabled)
            << c.what;
        // Undoes the cross of the "not shown" case while its row is still selected, so that it
        // isn't carried into the next one.
        editing.ShowImageCheckClick(true);
        ExpectConventions(c.what);
    }
    EXPECT_EQ(previews, 0) << "settings leave the preview";
}

TEST_F(PictureListEditingTest, SettersReachTheOneCurrentPictureOrEverySelectedOne) {
    struct Case {
        const char* what;
        bool multiSelect;
        std::vector<int32_t> selected;
        int32_t itemIndex;
        std::vector<int32_t> changed;
    };
    const Case cases[] = {
        {"none", true, {}, -1, {}},
        {"focus on an unselected row", true, {}, 2, {}},
        {"one, focus elsewhere", true, {1}, 3, {1}},
        {"several", true, {0, 2, 3}, 0, {0, 2, 3}},
        {"sort mode", false, {}, 2, {2}},
    };
    for (const Case& c : cases) {
        list.Clear();
        list.SetMultiSelect(true);
        Fill(4);
        list.SetMultiSelect(c.multiSelect);
        Select(c.selected);
        list.SetItemIndex(c.itemIndex);
        // One colour for one dialog. It is used up by the button click below, which is why the
        // click after the loop finds none and counts as cancelled.
        views.chosenColors = {RGBColor(1, 2, 3)};
        editing.ShowImageCheckClick(false);
        editing.ZoomImageCheckClick(false);
        editing.KeepProportionsCheckClick(false);
        editing.CenterImageCheckClick(false);
        editing.ShowCommentCheckClick(false);
        editing.BgColorBtnClick();
        editing.CommentsMemoChange("neu");
        for (int32_t i = 0; i < list.Count(); ++i) {
            const bool changed =
                std::find(c.changed.begin(), c.changed.end(), i) != c.changed.end();
            const TPicInfoObject& p = list.Entry(i);
            // New entries start with these five flags on and the setters turn them off, so a
            // changed row expects five times false and an untouched one five times true.
            EXPECT_EQ(std::vector<bool>({p.ShowImage, p.ZoomImage, p.KeepProportions, p.CenterImage,
                                         p.ShowComment}),
                      std::vector<bool>(5, !changed))
                << c.what << ", row " << i;
            EXPECT_EQ(p.BgColor, changed ? RGBColor(1, 2, 3) : DefaultBgColor) << c.what;
            EXPECT_EQ(p.Comment, changed ? "neu" : "") << c.what;
        }
        // The colour reaches the view even when no picture was there to take it, as in the case
        // "none".
        EXPECT_EQ(views.bgColor, RGBColor(1, 2, 3)) << c.what;
        ExpectConventions(c.what);
    }
    // A cancelled colour dialog changes nothing.
    views.bgColor = clBlack;
    editing.BgColorBtnClick();
    EXPECT_EQ(views.bgColor, clBlack);
}

TEST_F(PictureListEditingTest, AToggledTickMovesTheShowBoxOnlyForTheCurrentPicture) {
    Fill(3);
    Select({0});
    const auto toggle = [&](int32_t row) {
        // Writes the fake's tick directly, leaving the entry's ShowImage at its old value. The
        // handler called next has to bring the two together.
        list.items[static_cast<size_t>(row)].tick = !list.Checked(row); // as the control does
        editing.PicListBoxClickCheck(row);
    };
    toggle(2); // a right click on an unselected row's mark
    EXPECT_FALSE(list.Entry(2).ShowImage);
    // Row 0 is the current picture, so the show box keeps its state while row 2 loses its tick.
    EXPECT_TRUE(editing.Controls().ShowImage);
    toggle(0);
    EXPECT_FALSE(list.Entry(0).ShowImage);
    EXPECT_FALSE(views.controls.ShowImage);
    EXPECT_FALSE(views.controls.ZoomImageEnabled);
    // Joins row 0 in the selection, so two rows are selected when row 1 is toggled.
    Select({1});
    toggle(1); // Space with several selected
    EXPECT_FALSE(list.Entry(1).ShowImage);
    ExpectConventions("toggled");
}

TEST_F(PictureListEditingTest, InsertAndDeleteActOnTheirReleaseWithTheListFocusedOnly) {
    Fill(4);
    Select({0});
    views.chosenPictures = {"/b/neu.jpg"};
    // The second argument tells a repeat of a held key from its release; 46 is Delete and 45
    // Insert. Acting on repeats would remove one picture after another while the key is down.
    editing.FormKeyUp(46, true); // the repeats of a held key
    editing.FormKeyUp(45, true);
    EXPECT_EQ(list.Count(), 4);
    views.listFocused = false;
    editing.FormKeyUp(46, false);
    editing.FormKeyUp(45, false);
    EXPECT_EQ(list.Count(), 4);
    views.listFocused = true;
    editing.FormKeyUp(46, false);
    // The release removes p0, the selected row, and the Insert below brings the count back to four
    // with the file the dialog returns.
    EXPECT_EQ(FileNames(), Names({"p1.jpg", "p2.jpg", "p3.jpg"}));
    editing.FormKeyUp(45, false);
    EXPECT_EQ(list.Count(), 4);
    // Any other key changes nothing, even with the list focused.
    editing.FormKeyUp(65, false);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(PictureListEditingTest, EveryEditMarksTheShowChangedAndNothingElseDoes) {
    PictureDrag drag(window, editing, views, views);
    // The user's click on the second row's mark: the list toggles it, then tells.
    const auto clickTick = [this] {
        list.SetChecked(1, !list.Checked(1));
        editing.PicListBoxClickCheck(1);
    };
    // Expects sort mode to be off at the start, because it switches it on with the toggle. The row
    // is both focused and selected so that it is still the dragged item afterwards.
    const auto sortDrag = [this](int32_t from, int32_t onto) {
        list.SetItemIndex(from);
        list.SetSelected(from, true);
        editing.SortModeClick();
        editing.PicListBoxStartDrag();
        editing.PicListBoxDragOver(true, onto);
        editing.PicListBoxDragDrop(true, onto);
    };
    struct Case {
        const char* what;
        std::vector<bool> ticks;
        std::vector<int32_t> selected;
        bool dialogsAnswer; // the picture and the colour dialog choose one, else cancel
        std::function<void()> act;
        // Whether the action must leave ShowChanged set.
        bool changes;
    };
    const std::vector<bool> one = {true};
    const std::vector<bool> two = {true, true};
    // Sorting counts as a change even when the order stays the same: p0 and p1 are already in
    // ascending order and the show is still marked. Selecting, switching sort mode, cancelled
    // dialogs and commands that find nothing to act on leave the mark alone.
    const Case cases[] = {
        {"added by the dialog", one, {}, true, [&] { editing.AddPictureClick(); }, true},
        {"added by Insert", one, {}, true, [&] { editing.FormKeyUp(45, false); }, true},
        {"files dropped", one, {}, true, [&] { drag.DropFileTargetDrop({"/b/neu.jpg"}); }, true},
        {"the selected removed", two, {1}, true, [&] { editing.DeletePictureClick(); }, true},
        {"removed by Delete", two, {0}, true, [&] { editing.FormKeyUp(46, false); }, true},
        {"moved to another editor",
         two,
         {},
         true,
         [&] { editing.DeleteEntries({&list.Entry(0)}); },
         true},
        {"the crossed removed",
         {true, false},
         {},
         true,
         [&] { editing.DeleteUncheckedClick(); },
         true},
        {"ticks and crosses swapped",
         one,
         {},
         true,
         [&] { editing.ReverseCheckMarkClick(); },
         true},
        {"a tick clicked", two, {}, true, clickTick, true},
        {"the show box", one, {0}, true, [&] { editing.ShowImageCheckClick(false); }, true},
        {"the zoom box", one, {0}, true, [&] { editing.ZoomImageCheckClick(false); }, true},
        {"the proportions box",
         one,
         {0},
         true,
         [&] { editing.KeepProportionsCheckClick(false); },
         true},
        {"the centre box", one, {0}, true, [&] { editing.CenterImageCheckClick(false); }, true},
        {"the comment box", one, {0}, true, [&] { editing.ShowCommentCheckClick(false); }, true},
        {"a colour chosen", one, {0}, true, [&] { editing.BgColorBtnClick(); }, true},
        {"a colour by the pipette",
         one,
         {0},
         true,
         [&] { editing.SetCurrentBgColor(clRed); },
         true},
        {"a comment typed", one, {0}, true, [&] { editing.CommentsMemoChange("Hallo"); }, true},
        {"sorted by name up", two, {}, true, [&] { editing.SortNameUpClick(); }, true},
        {"sorted by extension up", two, {}, true, [&] { editing.SortExtUpClick(); }, true},
        {"sorted by name down", two, {}, true, [&] { editing.SortNameDownClick(); }, true},
        {"sorted by extension down", two, {}, true, [&] { editing.SortExtDownClick(); }, true},
        {"dragged in sort mode", {true, true, true}, {}, true, [&] { sortDrag(0, 2); }, true},

        {"the picture dialog cancelled", one, {}, false, [&] { editing.AddPictureClick(); }, false},
        {"a duplicate refused (No)", one, {}, true, [&] { editing.AddFiles({"p0.jpg"}); }, false},
        {"removing without a selection",
         one,
         {},
         true,
         [&] { editing.DeletePictureClick(); },
         false},
        {"removing the crossed without one",
         one,
         {},
         true,
         [&] { editing.DeleteUncheckedClick(); },
         false},
        {"swapping in an empty list",
         {},
         {},
         true,
         [&] { editing.ReverseCheckMarkClick(); },
         false},
        {"selecting all", two, {}, true, [&] { editing.MarkAllPicsClick(); }, false},
        {"inverting the selection", two, {0}, true, [&] { editing.ReversMarkClick(); }, false},
        {"sort mode on", one, {0}, true, [&] { editing.SortModeClick(); }, false},
        {"sorting an empty list", {}, {}, true, [&] { editing.SortNameUpClick(); }, false},
        {"the colour dialog cancelled", one, {0}, false, [&] { editing.BgColorBtnClick(); }, false},
        {"a comment without a selection",
         one,
         {},
         true,
         [&] { editing.CommentsMemoChange("x"); },
         false},
        {"dropped onto itself in sort mode", two, {}, true, [&] { sortDrag(1, 1); }, false},
    };
    for (const Case& c : cases) {
        // Sort mode left on by a drag case is ended first, because the rows selected below need
        // multiple selection.
        if (window.SortMode) {
            editing.SortModeClick();
        }
        list.Clear();
        Fill(c.ticks);
        Select(c.selected);
        views.chosenPictures = c.dialogsAnswer ? Names{"/b/neu.jpg"} : Names{};
        views.chosenColors.clear();
        if (c.dialogsAnswer) {
            views.chosenColors.push_back(clRed);
        }
        // Needed by the refused duplicate; replacing the queue also discards an answer that an
        // earlier case didn't use.
        messages.answers = {mrNo};
        // Reset after the setup and directly before the action, so that leaving sort mode or
        // filling the list can't be mistaken for its effect.
        window.ShowChanged = false;
        c.act();
        EXPECT_EQ(window.ShowChanged, c.changes) << c.what;
        ExpectConventions(c.what);
    }
}

// Needs no window or settings, only the list, and so does without the fixture.
TEST(PictureListRenumbering, OnlyAValidRangeIsRewritten) {
    testing::FakePictureList list;
    for (int i = 0; i < 3; ++i) {
        auto entry = std::make_unique<TPicInfoObject>();
        entry->FileName = "/a/" + std::to_string(i) + ".jpg";
        // A text that renumbering never produces, so an untouched row can be told from a rewritten
        // one.
        list.Add("x", std::move(entry));
    }
    // With three rows these are a negative start, a start behind the end, and an end one past the
    // last row. Each is ignored as a whole: 1 to 3 doesn't even rewrite rows 1 and 2.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{-1, 1}, {2, 1}, {1, 3}}) {
        RenumberItems(list, from, to);
    }
    EXPECT_EQ(list.Texts(), Names({"x", "x", "x"}));
    // Both ends belong to the range. Row 1 holds /a/1.jpg and becomes "2. 1.jpg"; row 0 keeps its
    // text.
    RenumberItems(list, 1, 2);
    EXPECT_EQ(list.Texts(), Names({"x", "2. 1.jpg", "3. 2.jpg"}));
    // The name comes from the entry with its folder, not from the row's text. Rows -1 and 3 lie
    // outside the list and give an empty string.
    EXPECT_EQ(ItemFileName(list, 2), "/a/2.jpg");
    EXPECT_EQ(ItemFileName(list, -1), "");
    EXPECT_EQ(ItemFileName(list, 3), "");
}

} // namespace
} // namespace vistrel
