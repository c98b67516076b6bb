// The editor's main window offscreen, with temporary settings, data and program folders,
// fake file dialogs and recorded boxes: its fresh state and fit, opening, the show with the
// real presentation window, the picture counts, the enabled commands and their shortcuts,
// ticks and entries, closing, and its one activation.
#include "editor/main_window/views/qx_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/main_window/picture_commands.h"
#include "editor/main_window/print_picture.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "engine/document/document.h"
#include "engine/settings/player_settings_file.h"
#include "engine/settings/settings.h"
#include "engine/views/show_form.h"
#include "platform/file_type_registration.h"
#include "player/demo/picture_files.h"
#include "tests/editor/main_window/views/main_window_fixture.h"
#include "tests/player/player_test_support.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/recording_wallpaper.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// Shows of solid pictures in the program folder; `ticks` says which entries are ticked.
std::string WriteShow(const testing::TempDir& dir, const std::string& name,
                      const std::vector<bool>& ticks) {
    TVistrel show;
    for (size_t i = 0; i < ticks.size(); ++i) {
        // The names count from 0 while the list numbers its rows from 1, so "bild1.bmp" is shown
        // as "2. bild1.bmp". The blue channel carries the index, so the pictures differ.
        const std::string picture = "bild" + std::to_string(i) + ".bmp";
        SavePictureFile(testing::SolidBitmap(32, 24, RGBColor(40, 80, static_cast<uint8_t>(i))),
                        dir.file(picture));
        TPicInfoObject entry;
        // A bare name, since pictures and show are written to the same folder.
        entry.FileName = picture;
        entry.ShowImage = ticks[i];
        show.Add(entry);
    }
    show.UseBlendings = false;
    const std::string file = dir.file(name);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return nothing.
    EXPECT_TRUE(show.SaveToFile(file));
    return file;
}

using QXFormTest = testing::MainWindowFixture;

TEST_F(QXFormTest, AFreshStartIsAnUntitledShowWithTheDefaultsAndFitsItsTexts) {
    ShowActive();
    EXPECT_EQ(form->windowTitle(), "Vistrel [Unbenannt.vsq]");
    EXPECT_EQ(List().Items().Count(), 0);
    for (QCheckBox* box : {form->ShowImageCheck, form->ZoomImageCheck, form->KeepProportionsCheck,
                           form->CenterImageCheck, form->ShowCommentCheck}) {
        // The box's own text in the message tells which of the five failed.
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    }
    EXPECT_EQ(form->PicListBoxSymbols.Images.size(), 2u);
    EXPECT_FALSE(form->PipetteCursor.pixmap().isNull());
    EXPECT_GE(form->centralWidget()->width(), 605);
    // The status bar is outside the central widget, so its height is added before the comparison
    // with the smallest height allowed.
    EXPECT_GE(form->centralWidget()->height() + form->statusBar()->height(), 373);
    EXPECT_TRUE(testing::WindowFits(*form));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QXFormTest, OpenFillsTheListWithTicksAndCrossesAndSelectsTheFirst) {
    ShowActive();
    Open(WriteShow(program, "Drei.vsq", {true, false, true, true, false}));
    EXPECT_EQ(form->windowTitle(), "Vistrel [Drei.vsq]");
    ASSERT_EQ(List().Items().Count(), 5);
    EXPECT_EQ(List().Items().GetText(1), "2. bild1.bmp");
    EXPECT_FALSE(List().Items().GetChecked(1));
    EXPECT_TRUE(List().Selected(0));
    EXPECT_EQ(List().SelCount(), 1);
    const MainWindowController& c = form->Controller();
    // While a show is edited its entries are held by the list, and the document is empty.
    EXPECT_EQ(c.Document->Count(), 0);
    // Argument 0 counts all five entries, 1 the three ticked and 2 the two crossed.
    EXPECT_EQ(std::vector<int32_t>(
                  {c.CountPictures(0), c.CountPictures(1), c.CountPictures(2), c.CountPictures(3)}),
              std::vector<int32_t>({5, 3, 2, 0}));
}

TEST_F(QXFormTest, AFailedOpenOrSaveAsKeepsTheShowAndTheFailedFileStaysAsItWas) {
    ShowActive();
    const std::string kept = WriteShow(program, "Drei.vsq", {true, false, true});
    Open(kept);
    std::string damaged = testing::ReadFileBytes(WriteShow(program, "x.vsq", {true, true}));
    // Cuts the last six bytes off a valid show, so reading starts well and fails before the end.
    damaged.resize(damaged.size() - 6);
    std::string preset = testing::ReadFileBytes(WriteShow(program, "y.vsq", {true}));
    // The two bytes are read low byte first: 0x01 + 0x04 * 256 = 0x401.
    preset[12] = 0x01;
    preset[13] = 0x04; // a container of type 0x401
    std::filesystem::create_directory(program.file("Ordner.vsq"));
    // Four ways to fail: no file, a file cut short, a container of another type and a folder. None
    // may disturb the show that is open.
    const std::string failing[] = {program.file("fehlt.vsq"), program.write("Kaputt.vsq", damaged),
                                   program.write("Vorgabe.HTMLPreset", preset),
                                   program.file("Ordner.vsq")};
    for (const std::string& name : failing) {
        messages.shown.clear();
        // Only a regular file has bytes to compare; the missing name and the folder are left out.
        const bool file = std::filesystem::is_regular_file(name);
        const std::string before = file ? testing::ReadFileBytes(name) : "";
        Open(name);
        EXPECT_EQ(messages.shown.size(), 1u) << name;
        EXPECT_EQ(form->windowTitle(), "Vistrel [Drei.vsq]") << name;
        ASSERT_EQ(List().Items().Count(), 3) << name;
        EXPECT_FALSE(List().Items().GetChecked(1)) << name;

        // Saving right after the failed open shows which file the window believes it has. The
        // bytes must go to Drei.vsq and leave the failed file alone.
        QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
        if (file) {
            EXPECT_EQ(testing::ReadFileBytes(name), before) << name;
        }
        TVistrel saved;
        // Read back from disk, so a show emptied by the failed open would be noticed here.
        ASSERT_TRUE(saved.LoadFromFile(kept)) << name;
        EXPECT_EQ(saved.Count(), 3) << name;
    }

    // Save as into a name that cannot be written: the show keeps its name.
    messages.shown.clear();
    dialogs.save = program.file("Ordner.vsq");
    form->Controller().SaveVistrelAsClick();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(form->windowTitle(), "Vistrel [Drei.vsq]");
    // Name and untitled state are set only by a save that worked, so the next plain save still
    // goes to the old file.
    EXPECT_EQ(form->Controller().ShowFileName, kept);
    EXPECT_FALSE(form->Controller().Untitled);
}

TEST_F(QXFormTest, CtrlWPlaysEveryEntryInTheRealShowWindowUntilEsc) {
    ShowActive();
    Open(WriteShow(program, "Drei.vsq", {true, false, true}));
    // -1 means the show window has not been seen yet. It also keeps the timer from sending Esc a
    // second time.
    int shownEntries = -1;
    QTimer poll;
    poll.setInterval(10);
    // The key click below does not return before the show has ended. The timer runs inside the
    // show's event loop and is what ends it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ShowForm != nullptr && ShowForm->isVisible() && shownEntries == -1) {
            shownEntries = ShowForm->Controller().Document()->Count();
            QTest::keyClick(ShowForm, Qt::Key_Escape);
        }
    });
    poll.start();
    QTest::keyClick(form, Qt::Key_W, Qt::ControlModifier);
    poll.stop();
    // The crossed entry is handed over too, so three and not two.
    EXPECT_EQ(shownEntries, 3);
    // The show window is deleted a little after it has closed, so its pointer is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return ShowForm == nullptr; }, 5000));
    // The entries lent to the show are back in the list.
    EXPECT_EQ(form->Controller().Document->Count(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(QXFormTest, CommandsAreEnabledByTheListAndItsShortcutsFollow) {
    ShowActive();
    std::vector<std::string> ran;
    // Removing and marking all only tell that they ran: their work would change what the
    // next keys meet.
    for (const auto& [item, name] :
         {std::pair<QAction*, const char*>{form->DeletePicture, "delete"},
          {form->MarkAllPics, "mark all"}}) {
        // Takes away every receiver of the signal, so the shortcut still works but the real
        // command does not run.
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        // Structured bindings cannot be captured directly in C++17, hence the copy under the same
        // name.
        QObject::connect(item, &QAction::triggered, [&ran, name = name] { ran.push_back(name); });
    }
    struct RecordingPrinter final : PrintPicture {
        explicit RecordingPrinter(std::vector<std::string>& Ran) : ran(Ran) {}
        void Print(TPicture&) override { ran.push_back("print"); }
        std::vector<std::string>& ran;
    } printer{ran};
    form->Commands().Preview.Printer = &printer;
    testing::RecordingWallpaper wallpaper;
    BackgroundVistrelPrefs = false; // the picture file itself becomes the wallpaper
    const auto press = [&] {
        ran.clear();
        wallpaper.calls.clear();
        for (Qt::Key key : {Qt::Key_D, Qt::Key_A, Qt::Key_P, Qt::Key_B}) {
            QTest::keyClick(form, key, Qt::ControlModifier);
        }
        // Wallpaper calls are recorded apart and added after the loop. They come last in the
        // result, which agrees with Ctrl+B being the last key.
        for (const testing::RecordingWallpaper::Call& call : wallpaper.calls) {
            ran.push_back("wallpaper " + std::filesystem::path(call.FileName).filename().string());
        }
        return ran;
    };
    using Ran = std::vector<std::string>;
    EXPECT_EQ(press(), Ran({"mark all"})) << "an empty list";
    EXPECT_FALSE(form->DeletePicture->isEnabled());
    EXPECT_FALSE(form->WinBackground->isEnabled());

    Open(WriteShow(program, "Drei.vsq", {true, true, true}));
    // Opening has selected the first row, so all four commands run.
    EXPECT_EQ(press(), Ran({"delete", "mark all", "print", "wallpaper bild0.bmp"}));
    List().SetSelected(2, true);
    // With two selected there is no single picture to print. The wallpaper follows the focused
    // row, which is still row 0.
    EXPECT_EQ(press(), Ran({"delete", "mark all", "wallpaper bild0.bmp"})) << "two selected";
    EXPECT_FALSE(form->PrintPicture->isEnabled());
    List().SetSelected(0, false);
    List().SetSelected(2, false);
    // Without a selection deleting is off as well. The focus alone is enough for the wallpaper.
    EXPECT_EQ(press(), Ran({"mark all", "wallpaper bild0.bmp"})) << "focused, none selected";

    form->Controller().SortMode = true; // as sort mode will: single selection
    List().SetMultiSelect(false);
    List().SetItemIndex(1);
    // In sort mode marking all and printing are off, while deleting and the wallpaper work on the
    // one selected row.
    EXPECT_EQ(press(), Ran({"delete", "wallpaper bild1.bmp"}));
    EXPECT_FALSE(form->MarkAllPics->isEnabled());
    EXPECT_FALSE(form->ReversMark->isEnabled());
    EXPECT_TRUE(form->SortSubMenu->menuAction()->isEnabled());

    // The help and the maker's site.
    program.write("help/index.html", "");
    QTest::keyClick(form, Qt::Key_F1);
    form->VelmSoftwareWebseite1->trigger();
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[0], program.file("help/index.html"));
}

TEST_F(QXFormTest, EveryToggleOfAMarkIsTheEntrysShowImageAndIsSaved) {
    ShowActive();
    const std::string show = WriteShow(program, "Drei.vsq", {true, false, true});
    Open(show);
    List().doItemsLayout();
    const auto mark = [&](int row) {
        return QPoint(List().GetCheckWidth() / 2, List().ItemRect(row).center().y());
    };
    // Compares the entry's flag with the box in all three rows, so a toggle that reaches the wrong
    // row is noticed too.
    const auto same = [&] {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(List().Items().GetItemData(row)->ShowImage, List().Items().GetChecked(row));
        }
    };
    // The ticks start as yes, no, yes. The left click ticks row 1, the right click crosses row 2
    // and Space crosses row 0, which gives the no, yes, no found in the saved file.
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, mark(1));
    same();
    QTest::mouseClick(List().viewport(), Qt::RightButton, {}, mark(2));
    same();
    EXPECT_TRUE(form->PicListBoxPopUpMenu->isVisible()) << "the right button's popup";
    form->PicListBoxPopUpMenu->close();
    List().SetItemIndex(0);
    QTest::keyClick(&List(), Qt::Key_Space);
    same();
    QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
    TVistrel saved;
    ASSERT_TRUE(saved.LoadFromFile(show));
    EXPECT_EQ(std::vector<bool>({saved.GetPicture(0)->ShowImage, saved.GetPicture(1)->ShowImage,
                                 saved.GetPicture(2)->ShowImage}),
              std::vector<bool>({false, true, false}));
}

TEST_F(QXFormTest, ClosingAsksWithConfirmExitAndSavesTheSettingsOnlyWhenItCloses) {
    ShowActive();
    ConfirmExit = true;
    messages.answers = {mrNo};
    const std::string store = config.file("Velm-Software/Vistrel/2.0.reg");
    // The bytes before the first attempt. A close that was answered with No must leave them as
    // they are.
    const std::string before = testing::ReadFileBytes(store);
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(testing::ReadFileBytes(store), before);
    EXPECT_FALSE(std::filesystem::exists(program.file(PlayerSettingsFileName)));
    EXPECT_FALSE(std::filesystem::exists(data.file(MimePackageFile)));

    messages.answers = {mrYes};
    form->close();
    // The closed window deletes itself later, through an event that is normally handled by the
    // event loop. No loop runs here, so it is sent by hand, and the form's guarded pointer becomes
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    // One question for each attempt to close.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].text, "Wollen Sie wirklich beenden?");
    EXPECT_NE(testing::ReadFileBytes(store).find("\"ConfirmExit\"=dword:00000001"),
              std::string::npos);
    // The same files that were missing after the refused close, so it is the real closing that
    // writes them.
    EXPECT_TRUE(std::filesystem::exists(program.file(PlayerSettingsFileName)));
    EXPECT_TRUE(std::filesystem::exists(data.file(MimePackageFile)));
    EXPECT_TRUE(std::filesystem::exists(data.file(OpenEntryFile)));
}

TEST_F(QXFormTest, OnlyTheFirstActivationRunsItsSequence) {
    ShowActive();
    EXPECT_EQ(tips, 1);
    QDialog dialog(form);
    // Fires as soon as the dialog's loop runs and closes it; without it exec would not return. The
    // dialog takes the activation from the window, which makes the next one a second activation.
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    dialog.exec();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Lets work that was put off by the activation run before the count, so a second sequence
    // would show.
    QCoreApplication::processEvents();
    EXPECT_EQ(tips, 1);
}

} // namespace
} // namespace vistrel
