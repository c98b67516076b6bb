// The wizard's real window offscreen, driven by keys and clicks over a main window's
// controller with a fake list: the fit of every page, the copy through to its summary, the
// empty list, the new-folder button and a close request while the CD folder is built.
#include "editor/cd/views/cd_assistent_dlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/cd/views/folder_lists.h"
#include "editor/main_window/main_window_controller.h"
#include "engine/document/document.h"
#include "engine/views/file_label.h"
#include "tests/editor/cd/cd_test_world.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/window_fit.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;

// Joins a controller with an open document to a fake list and a temporary world of files. A test
// fills the list with AddEntry before Open, because the window looks at the list as soon as it is
// activated.
class CDAssistentDlgTest : public ::testing::Test {
protected:
    CDAssistentDlgTest() {
        controller.Document = std::make_unique<TVistrel>();
        controller.ShowFileName = world.showFile;
    }
    // The window refers to the controller, so it must go before the members do. If it has already
    // closed and deleted itself, the pointer is null and nothing happens.
    ~CDAssistentDlgTest() override { delete dialog.data(); }

    void AddEntry(const std::string& name, bool ticked) {
        auto entry = std::make_unique<TPicInfoObject>(world.Add(name, ticked));
        // Built before the entry is moved into the list, since it reads the entry's file name;
        // Count() is still the index the new entry will get.
        const std::string text = PictureItemText(list.Count(), entry->FileName);
        list.Add(text, std::move(entry));
    }
    // The window shown and activated.
    void Open(CreateFolderPrompt createDir = {}) {
        dialog = new TCDAssistentDlg(controller, std::move(createDir));
        // Closing also deletes the window, which the tests observe as dialog turning null.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // Activation moves to the start page, where Back is off.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialog->BackBtn->isEnabled(); }, 10000));
    }
    std::string Page() const {
        return dialog->PageControl->currentWidget()->objectName().toStdString();
    }
    // Alt+W: the mnemonic clicks Next a moment later, which moves on or says why not.
    void Next() {
        // Page and message count are noted before the key is sent, so a change in either ends the
        // wait: a new page means the wizard moved on, a new message that it refused.
        const std::string before = Page();
        const size_t boxes = messages.shown.size();
        QTest::keyClick(dialog, Qt::Key_W, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Page() != before || messages.shown.size() != boxes; }, 10000));
    }
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    CDTestWorld world;
    RecordingMessages messages;
    // The list and the view stand before the controller, which is built from them.
    FakePictureList list;
    FakeMainWindowView view;
    MainWindowController controller{view, list};
    QPointer<TCDAssistentDlg> dialog;
};

// Measures the window on each page with the desktop's fonts.
TEST_F(CDAssistentDlgTest, EveryPageFitsItsTexts) {
    AddEntry("a.png", true);
    WithDesktopFonts([this] {
        Open();
        for (int i = 0; i < dialog->PageControl->count(); ++i) {
            // Switches pages directly instead of through Next, so pages from both branches are
            // reached without meeting their conditions.
            dialog->PageControl->setCurrentIndex(i);
            EXPECT_TRUE(WindowFits(*dialog)) << Page();
        }
        // Larger fonts may widen the window, but it must not fall below 427 by 300.
        EXPECT_GE(dialog->width(), 427);
        EXPECT_GE(dialog->height(), 300);
        delete dialog.data();
    });
}

// Sends the key to whichever widget has the focus, as a real keyboard would, and expects it to act
// as Next.
TEST_F(CDAssistentDlgTest, EnterOrSpaceOnTheStartPageGoesToTheNextPage) {
    AddEntry("a.png", true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        Open();
        const std::string start = Page();
        EXPECT_EQ(QApplication::focusWidget(), dialog->NextBtn);
        QTest::keyClick(QApplication::focusWidget(), key);
        // Stops here if the key closed the window, because the checks below use it.
        ASSERT_TRUE(dialog); // not closed
        EXPECT_TRUE(dialog->isVisible()) << key;
        EXPECT_NE(Page(), start) << key;
        // The next key needs a fresh window that begins on the start page again.
        delete dialog.data();
    }
}

// Two ticked pictures share the name a.png in different folders, and a third is unticked, so one
// run covers both renaming and skipping.
TEST_F(CDAssistentDlgTest, TheCopyRunsThroughToItsSummaryAndTheWindowCloses) {
    AddEntry("eins/a.png", true);
    AddEntry("kreuz.png", false);
    AddEntry("zwei/a.png", true);
    Open();
    EXPECT_EQ(Page(), "StartPage");
    EXPECT_TRUE(dialog->CDBurnCheck->isChecked());
    EXPECT_TRUE(dialog->CopyPicturesCheck->isEnabled());
    Next();
    EXPECT_EQ(Page(), "ChooseActionPage");
    // Leaves the preselected CD branch for the plain copy of the pictures.
    Click(dialog->CopyPicturesCheck);
    Next();
    EXPECT_EQ(Page(), "CopyPicturesChooseDirPage");
    const std::string folder = world.target.path().string();
    dialog->DirectoryListBox2->SetDirectory(folder);
    // The tooltip is compared because it carries the full path.
    EXPECT_EQ(dialog->DirLabel2->toolTip().toStdString(), folder);
    Next();
    EXPECT_EQ(Page(), "ConfirmCopyPicturesPage");
    EXPECT_EQ(dialog->ShowDirLabel2->toolTip().toStdString(), folder);
    // From this page only the start button leads on, so the copy cannot begin by pressing Next.
    EXPECT_FALSE(dialog->NextBtn->isEnabled());
    // Going back and forward again shows that the confirmation can be left before anything is
    // copied.
    Click(dialog->BackBtn);
    EXPECT_EQ(Page(), "CopyPicturesChooseDirPage");
    Next();
    bool workingAtSummary = false;
    // Runs while the summary is being shown, inside the click below. The window's state at that
    // moment has to be caught here, as it closes afterwards.
    messages.onShow = [&](const MessageRequest&) {
        workingAtSummary = dialog && Page() == "CopyingFilesWorkingPage" &&
                           !dialog->CancelBtn->isEnabled() && dialog->isVisible();
    };
    Click(dialog->StartCopyPicturesBtn);
    // The click returns after the copy has finished, so the results can be checked without
    // waiting.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Das Kopieren nach \"" + folder + "\" wurde erfolgreich abgeschlossen.");
    EXPECT_TRUE(workingAtSummary);
    // The first entry keeps its name and the second becomes a_.png. The contents name their
    // source, which proves that neither overwrote the other.
    EXPECT_EQ(ReadFileBytes(world.target.file("a.png")), "Bild eins/a.png");
    EXPECT_EQ(ReadFileBytes(world.target.file("a_.png")), "Bild zwei/a.png");
    EXPECT_FALSE(fs::exists(world.target.file("kreuz.png")));
    EXPECT_EQ(controller.Document->Count(), 0) << "the document holds no pictures afterwards";
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.isNull(); }, 10000));
}

// No entry is added, so the message comes up while Open is still activating the window.
TEST_F(CDAssistentDlgTest, AnEmptyListSaysSoAndNothingLeadsOn) {
    Open();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Sie können den Assistenten erst benutzen, wenn Sie "
                                      "mindestens ein Bild in der Liste haben");
    EXPECT_EQ(messages.shown[0].helpContext, 411);
    EXPECT_EQ(messages.shown[0].buttons, mbOK | mbHelp);
    EXPECT_FALSE(dialog->NextBtn->isEnabled());
    EXPECT_FALSE(dialog->CDBurnCheck->isEnabled());
    // The message alone does not close the window; that takes the button clicked next.
    EXPECT_TRUE(dialog->isVisible());
    Click(dialog->BackToPicListBtn);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.isNull(); }, 10000));
}

// The prompt is replaced by a callback that notes the base folder it was given and returns
// whatever answer holds at the time. An empty answer stands for a cancelled dialog.
TEST_F(CDAssistentDlgTest, TheNewFolderMovesTheListOnlyToAFolderTheDialogMade) {
    AddEntry("a.png", true);
    const std::string made = world.target.file("Neu");
    // Made by the test, since the callback merely returns a name and creates nothing.
    fs::create_directories(made);
    std::vector<std::string> bases;
    std::optional<std::string> answer;
    Open([&](QWidget*, const std::string& base) {
        bases.push_back(base);
        return answer;
    });
    Next();
    // Nothing was chosen on the action page, so the preselected CD branch opens.
    Next();
    ASSERT_EQ(Page(), "BurnCDChooseDirPage");
    const std::string start = world.sources.path().string();
    dialog->DirectoryListBox1->SetDirectory(start);
    Click(dialog->CDBurnCreateDirBtn);
    EXPECT_EQ(dialog->DirectoryListBox1->Directory(), start) << "cancelled";
    answer = made;
    Click(dialog->CDBurnCreateDirBtn);
    EXPECT_EQ(dialog->DirectoryListBox1->Directory(), made);
    // Both prompts started from the same folder, so the cancelled one did not move the list.
    EXPECT_EQ(bases, (std::vector<std::string>{start, start}));
}

// Covers two refusals in one run: a target folder that leads back to the show's own pictures, and
// a request to close while the files are being copied.
TEST_F(CDAssistentDlgTest, ARefusedFolderKeepsThePageAndEscWaitsForTheSummary) {
    for (int i = 0; i < 6; ++i) {
        AddEntry("b" + std::to_string(i) + ".png", true);
    }
    Open();
    Next();
    Next();
    // The show's own folder as D/Pictures.
    fs::create_directories(world.D());
    // Through the link, the Pictures folder of the target is the source folder itself, so building
    // there would write among the originals.
    fs::create_directory_symlink(world.sources.path(), world.InD("Pictures"));
    dialog->DirectoryListBox1->SetDirectory(world.D());
    Next();
    EXPECT_EQ(Page(), "BurnCDChooseDirPage");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("liegt die geöffnete Vistrel selbst"), std::string::npos);
    // Removes the link alone; the folder it points to keeps its pictures.
    fs::remove(world.InD("Pictures"));
    Next();
    ASSERT_EQ(Page(), "ConfirmCreateVistrelPage");
    EXPECT_EQ(dialog->ShowDirLabel1->toolTip().toStdString(), world.D());

    // Esc and a close request arrive while the first file is copied.
    bool asked = false;
    // Set up before the click, since the click returns only when the build is over. The timer
    // fires once the build lets events through, and the page noted in asked proves that this
    // happened during the work.
    QTimer::singleShot(0, dialog, [&] {
        asked = Page() == "CreateVistrelWorkingPage";
        // Posted events belong to Qt, which deletes them after delivery, so they have to be
        // created with new.
        QCoreApplication::postEvent(dialog, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        QCoreApplication::postEvent(dialog, new QCloseEvent);
    });
    bool openAtSummary = false;
    messages.onShow = [&](const MessageRequest& request) {
        // Checks the help context too, so a different message in place of the summary leaves the
        // flag false.
        openAtSummary = request.helpContext == 401 && dialog && dialog->isVisible();
    };
    Click(dialog->StartCreateVistrel);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(openAtSummary);
    // All six pictures are present, so neither Esc nor the close request cut the build short.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(fs::exists(world.InD("Pictures/b" + std::to_string(i) + ".png"))) << i;
    }
    EXPECT_TRUE(fs::exists(world.InD("autorun.sh")));
    // Qt puts off deleting a closed window until events are processed again, so its progress bar
    // can still be read here; the wait below sees it go.
    EXPECT_EQ(dialog->VistrelCreateProgressBar->maximum(), 8);
    EXPECT_EQ(dialog->VistrelCreateProgressBar->value(), 8);
    EXPECT_TRUE(QTest::qWaitFor([this] { return dialog.isNull(); }, 10000));
}

} // namespace
} // namespace vistrel::testing
