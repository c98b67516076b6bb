// The editor's small windows offscreen: the tip of the day, the info window, the full-size
// picture, create-folder, the small editor and the next-version window.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/tips.h"
#include "editor/views/about_form.h"
#include "editor/views/create_dir_dlg.h"
#include "editor/views/did_you_know_form.h"
#include "editor/views/editor_form.h"
#include "editor/views/preview_form.h"
#include "editor/views/v3_ad_form.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/scroll_label.h"
#include "engine/views/window_placement.h"
#include "player/demo/picture_files.h"
#include "tests/player/player_test_support.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/tab_walk.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::WhenModal;
using testing::WhenShown;

// Fixture for the window tests. Each test gets a fresh temporary folder that also serves as the
// program folder, so a form that looks there for its picture finds what the test saved. Messages
// are recorded for the test to read. dir has to stay the first member: settings is built from its
// path, and members are destroyed in reverse order, so the folder outlives the settings that point
// to it.
class SmallWindows : public ::testing::Test {
protected:
    testing::TempDir dir;
    testing::ProgramFolderSettings settings{dir.path().string()};
    testing::RecordingMessages messages;
};

// Runs the tip component through a whole modal showing. Execute returns after the window has
// closed, so the checks and clicks are handed over beforehand and run while it is open; what the
// component keeps is checked afterwards.
TEST_F(SmallWindows, TheTipWindowShowsTheTipWholeFromItsTop) {
    TDidYouKnow tips(DidYouKnowWindows(nullptr));
    tips.Tips = VistrelTips();
    // With a random choice the two texts expected below could not be known in advance.
    tips.RandomTips = false;
    tips.StartTipNr = 6; // Drag&Drop, with its '&'
    // A failed ASSERT inside the lambda leaves just the lambda. The flag is set on its last line
    // and checked after Execute, so a callback that broke off or never ran still fails the test.
    bool seen = false;
    WhenModal([&](QWidget& modal) {
        auto* form = dynamic_cast<TDidYouKnowForm*>(&modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Tipp des Tages"));
        EXPECT_EQ(form->DidYouKnowLabel->text(), QStringLiteral("Wussten Sie schon..."));
        const QString text = form->DidYouKnowEdit->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("...dass die Reihenfolge der Bilder")));
        // The tip keeps its own line break, with the blank before it, and the '&' stays a plain
        // character instead of turning into a shortcut mark.
        EXPECT_TRUE(text.contains(QStringLiteral("per Drag&Drop \nfestlegen")));
        // A line end after the last line would show as an empty line under the tip.
        EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(form->DidYouKnowEdit->isReadOnly());
        EXPECT_FALSE(form->DidYouKnowEdit->textInteractionFlags() & Qt::TextEditable);
        EXPECT_FALSE(form->DidYouKnowEdit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        EXPECT_EQ(form->DidYouKnowEdit->verticalScrollBar()->value(), 0);
        EXPECT_TRUE(form->ShowTipsCheck->isChecked());
        EXPECT_TRUE(testing::WindowFits(*form));
        form->NextBtn->click();
        EXPECT_TRUE(form->DidYouKnowEdit->toPlainText().startsWith(
            QStringLiteral("...dass Sie den Vistrel-Player \n(VistrelPlayer)")));
        // Unticks the box found ticked above; the component hands this back as ShowTip == false.
        form->ShowTipsCheck->click();
        form->CloseBtn->click();
        seen = true;
    });
    tips.Execute();
    EXPECT_TRUE(seen);
    // The window opened at 6 and Next went on to 7, so 8 is kept: the next showing starts with a
    // tip not yet seen.
    EXPECT_EQ(tips.StartTipNr, 8);
    EXPECT_FALSE(tips.ShowTip);
}

// Goes through the window's life twice: the marquee stands still after construction, runs while
// the window is shown and is still again after exec. The second round uses a new form, which shows
// that no scroll position carries over from the first.
TEST_F(SmallWindows, TheInfoWindowShowsVersionPictureAndAMarqueeWhileShown) {
    // The form is given no path; it finds the picture by this name in the program folder set by
    // the fixture.
    SavePictureFile(testing::SolidBitmap(400, 300, clRed), dir.file("Vistrel.jpg"));
    std::string startText;
    for (int showing = 0; showing < 2; ++showing) {
        TAboutForm form;
        // The constructor sets the global, so in the second round it must point to the new form
        // and not to the destroyed one.
        EXPECT_EQ(AboutForm, &form);
        EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(form.width(), 348);
        // Just a lower bound, unlike the width, so the window may be taller where its texts need
        // it.
        EXPECT_GE(form.height(), 363);
        EXPECT_EQ(form.VersionLabel->text(), QStringLiteral("Version 2.018"));
        EXPECT_EQ(form.ReleaseLabel->text(), QStringLiteral("Release: 06.05.2000"));
        EXPECT_EQ(form.AboutImage->Picture.Width(), 400);
        EXPECT_EQ(form.ScrollLabel->Interval(), 100);
        EXPECT_EQ(form.ScrollLabel->width(), 149);
        EXPECT_FALSE(form.ScrollLabel->Active());
        if (showing == 0) {
            startText = form.ScrollLabel->text().toStdString();
        } else {
            // A new window starts its marquee from the beginning of the text.
            EXPECT_EQ(form.ScrollLabel->text().toStdString(), startText);
        }
        WhenShown(&form, [&] {
            form.activateWindow();
            // Showing and activating go through the event loop, so the start is waited for, up to
            // five seconds, instead of being expected at once.
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.ScrollLabel->Active(); }, 5000));
            // The marquee moves by changing the label's text. Any difference from this copy proves
            // a step, whatever the moment it was taken.
            const QString first = form.ScrollLabel->text();
            EXPECT_TRUE(QTest::qWaitFor([&] { return form.ScrollLabel->text() != first; }, 5000));
            form.OKBtn->click();
        });
        EXPECT_EQ(form.exec(), QDialog::Accepted);
        EXPECT_FALSE(form.ScrollLabel->Active());
    }
    // The form is built inside the callback, so that its layout as well as the measuring happens
    // with these fonts.
    testing::WithDesktopFonts([] {
        TAboutForm form;
        EXPECT_TRUE(testing::WindowFits(form));
    });
}

// The click on the picture opens a modal window and returns once that has closed. The callback
// therefore has to be in place before the click, and it copies the values out while LogoForm is
// open.
TEST_F(SmallWindows, ClickingTheInfoPictureShowsItLargeUntilAKey) {
    SavePictureFile(testing::SolidBitmap(300, 200, clBlue), dir.file("Vistrel.jpg"));
    TAboutForm form;
    bool timerOff = false;
    QSize size;
    WhenModal([&](QWidget& modal) {
        ASSERT_EQ(&modal, LogoForm);
        // With its timer running the window could close by itself; here it has to wait for the
        // key.
        timerOff = !LogoForm->LogoTimer.Enabled();
        size = LogoForm->size();
        QTest::keyClick(LogoForm, Qt::Key_Space);
    });
    QTest::mouseClick(form.AboutImage, Qt::LeftButton);
    EXPECT_TRUE(timerOff);
    // The picture plus 4 pixels each way: 300 + 4 by 200 + 4.
    EXPECT_EQ(size, QSize(304, 204));
}

// Shows two pictures in the same form, one after the other. The first checks the fitted size and
// what the user may do to it, the second that a picture larger than the screen limits the window
// but not the image.
TEST_F(SmallWindows, ThePreviewFitsThePictureAndNeverGrowsPastIt) {
    SavePictureFile(testing::SolidBitmap(300, 500, clRed), dir.file("hoch.bmp"));
    TPreviewForm form;
    EXPECT_EQ(PreviewForm, &form);
    bool shown = false;
    WhenShown(&form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Vorschau"));
        EXPECT_EQ(form.size(), QSize(304, 504));
        EXPECT_EQ(form.Image1->size(), QSize(300, 500));
        EXPECT_FALSE(form.ScrollBox1->verticalScrollBar()->isVisible());
        // Growing is stopped by the maximum size, which is the picture plus 4 pixels, so the
        // window stays at 304 x 504.
        form.resize(800, 900);
        EXPECT_EQ(form.size(), QSize(304, 504));
        form.resize(200, 300);
        // The scroll bars follow from the layout, which needs the pending events handled before it
        // can be checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), QSize(200, 300));
        EXPECT_TRUE(form.ScrollBox1->verticalScrollBar()->isVisible());
        EXPECT_TRUE(form.ScrollBox1->horizontalScrollBar()->isVisible());
        // Back from another window: the user's size stays.
        QWidget other;
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        // Activation is also the moment at which the form fits itself to its picture. Coming back
        // must not do that again, or 200 x 300 would jump back to 304 x 504.
        form.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.size(), QSize(200, 300));
        shown = true;
        form.close();
    });
    // The picture is named without a folder, next to the path of a show that was never written:
    // the path may help to find the picture, but the show is not opened for it.
    form.ShowPicture("hoch.bmp", dir.file("Schau.vsq"));
    EXPECT_TRUE(shown);

    SavePictureFile(testing::SolidBitmap(6000, 4000, clRed), dir.file("gross.bmp"));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    WhenShown(&form, [&] {
        EXPECT_EQ(form.Image1->size(), QSize(6000, 4000));
        EXPECT_LE(form.frameGeometry().width(), screen.width());
        EXPECT_LE(form.frameGeometry().height(), screen.height());
        // The limit was worked out anew for the second picture; the 304 x 504 of the first no
        // longer holds.
        EXPECT_EQ(form.maximumSize(), QSize(6004, 4004));
        form.close();
    });
    form.ShowPicture(dir.file("gross.bmp"), "");
}

// Shows a very large and a very small picture in one form, so the second showing also has to undo
// the size of the first. The small one alone would give a window too narrow for its caption.
TEST_F(SmallWindows, TheFullSizeWindowStandsOnTheScreenAndWideEnoughForItsTitleBar) {
    // Shown first with another window framed (as the main window is), whose frame the
    // full-size window's first size reckons with.
    QWidget main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TPreviewForm form;
    for (const QSize picture : {QSize(4000, 3000), QSize(32, 32)}) {
        SCOPED_TRACE(picture.width());
        // Both rounds write the same file name, so the form has to read the file again to get the
        // 32 x 32 picture.
        SavePictureFile(testing::SolidBitmap(picture.width(), picture.height(), clRed),
                        dir.file("bild.bmp"));
        bool shown = false;
        WhenShown(&form, [&] {
            EXPECT_TRUE(area.contains(form.frameGeometry()))
                << form.frameGeometry().x() << "," << form.frameGeometry().y() << " "
                << form.frameGeometry().width() << "x" << form.frameGeometry().height();
            EXPECT_TRUE(testing::WindowFits(form));
            // The caption and at least three title-bar buttons as wide as a line is high.
            const QFontMetrics metrics(form.font());
            EXPECT_GT(form.width(),
                      metrics.horizontalAdvance(form.windowTitle()) + 3 * metrics.height());
            const QRect image = form.Image1->geometry();
            const QRect view = form.ScrollBox1->viewport()->rect();
            // Holds where the window is wider than its picture; a picture that fills the view has
            // no room to be centred in.
            if (image.width() < view.width()) {
                // Whole pixels allow a difference of one. In a view 133 wide, a 32 wide picture
                // starts at 50 and has its centre at 65, while the view's is at 66.
                EXPECT_NEAR(image.center().x(), view.center().x(), 1);
                EXPECT_NEAR(image.center().y(), view.center().y(), 1);
            }
            shown = true;
            form.close();
        });
        form.ShowPicture(dir.file("bild.bmp"), "");
        EXPECT_TRUE(shown);
    }
}

// Runs one dialog through every way of ending it. On success the edit holds the full path of the
// folder, on failure or Cancel the path it started with, so afterwards it names an existing folder
// in each case.
TEST_F(SmallWindows, CreateFolderLeavesAnExistingFolderInTheEdit) {
    const std::string base = dir.file("Daten");
    fs::create_directories(base + "/Da");
    // A file, not a folder: nothing can be created below it, which makes "Datei/x" fail.
    dir.write("Daten/Datei", "x");
    struct Case {
        std::string base;
        std::string text; // empty with cancel: Cancel
        bool cancel;
        int result;
        std::string edit;
        bool message;
    };
    // A relative text is joined to the base and missing levels in between are created; an absolute
    // one replaces the base. A folder that is already there counts as success. The order matters a
    // little: "Neu" exists by the time "Neu/Tiefer" is asked for.
    const Case cases[] = {
        {base, "Neu", false, QDialog::Accepted, base + "/Neu", false},
        {base, "Neu/Tiefer", false, QDialog::Accepted, base + "/Neu/Tiefer", false},
        {base, dir.file("abs/olut"), false, QDialog::Accepted, dir.file("abs/olut"), false},
        {base, "Da", false, QDialog::Accepted, base + "/Da", false},
        {base, "Datei/x", false, QDialog::Rejected, base, true},
        {"/proc", "Neu", false, QDialog::Rejected, "/proc", true},
        {base, "", false, QDialog::Rejected, base, true},
        {base, "Abgebrochen", true, QDialog::Rejected, base, false},
    };
    // Relative names are resolved against the edit's folder, and the process's current folder must
    // not be moved for it.
    const fs::path current = fs::current_path();
    TCreateDirDlg dialog;
    EXPECT_EQ(CreateDirDlg, &dialog);
    for (const auto& c : cases) {
        // Dialog and recorder serve all cases, so both are set back before each.
        messages.shown.clear();
        dialog.DirNameEdit->setText(QString::fromStdString(c.base));
        WhenShown(&dialog, [&] {
            // The whole path is selected on showing, so that typing replaces it.
            EXPECT_EQ(dialog.DirNameEdit->selectedText().toStdString(), c.base);
            dialog.DirNameEdit->setText(QString::fromStdString(c.text));
            (c.cancel ? dialog.CancelBtn : dialog.OKBtn)->click();
        });
        EXPECT_EQ(dialog.Execute(), c.result) << c.text;
        EXPECT_EQ(dialog.DirNameEdit->text().toStdString(), c.edit) << c.text;
        EXPECT_TRUE(fs::is_directory(c.edit)) << c.edit;
        EXPECT_EQ(fs::current_path(), current);
        // An ASSERT, because the checks below read the first message.
        ASSERT_EQ(messages.shown.size(), c.message ? 1u : 0u) << c.text;
        if (c.message) {
            // The message repeats the text as typed, "Datei/x" for example, and not the joined
            // path.
            EXPECT_EQ(messages.shown[0].text,
                      "Das Verzeichnis " + c.text + " konnte nicht erstellt werden.");
            EXPECT_EQ(messages.shown[0].type, TMsgDlgType::mtError);
        }
    }
    EXPECT_FALSE(fs::exists(base + "/Abgebrochen"));
    testing::WithDesktopFonts([] {
        TCreateDirDlg d;
        EXPECT_EQ(WindowPlaceOf(d), WindowPlace::ScreenCentre); // measured by the window check
        EXPECT_TRUE(testing::WindowFits(d));
        EXPECT_TRUE(testing::TabWalksEveryControl(d));
    });
}

// Runs the same component twice, first with OK, then with Cancel. The text comes in with CR LF
// line ends, is edited with plain LF, and goes back with CR LF into both Text and Lines.
TEST_F(SmallWindows, TheSmallEditorShowsItsTextAndTheCaretsPlace) {
    TSmallEditor editor(EditorForms(nullptr));
    // These lines do not show up in the window; it opens with Text.
    editor.Lines = {"Zeilen", "bleiben nicht"};
    editor.Text = "erste\r\nzweite\r\ndritte";
    editor.BorderStyle = TFormBorderStyle::bsSizeable;
    bool seen = false;
    WhenModal([&](QWidget& modal) {
        auto* form = dynamic_cast<TEditorForm*>(&modal);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Editor"));
        EXPECT_EQ(form->Editor->toPlainText(), QStringLiteral("erste\nzweite\ndritte"));
        EXPECT_EQ(form->size(), QSize(400, 260));
        EXPECT_TRUE(form->StatusBar->isSizeGripEnabled());
        QTextCursor caret = form->Editor->textCursor();
        // "erste" and "zweite" take 6 and 7 characters with their line ends, so 13 is the start of
        // the third line. The panel counts from one: "3: 1".
        caret.setPosition(13);
        form->Editor->setTextCursor(caret);
        EXPECT_EQ(form->CaretPanel->text(), QStringLiteral("3: 1"));
        form->Editor->setFocus();
        QTest::keyClick(form->Editor, Qt::Key_Right);
        EXPECT_EQ(form->CaretPanel->text(), QStringLiteral("3: 2"));
        // The caret stands behind the 'd' after the Right key, hence "dXritte" below.
        QTest::keyClicks(form->Editor, QStringLiteral("X"));
        EXPECT_TRUE(testing::WindowFits(*form));
        form->OKBtn->click();
        seen = true;
    });
    EXPECT_TRUE(editor.Execute());
    EXPECT_TRUE(seen);
    EXPECT_EQ(editor.Text, "erste\r\nzweite\r\ndXritte");
    EXPECT_EQ(editor.Lines, (std::vector<std::string>{"erste", "zweite", "dXritte"}));

    editor.BorderStyle = TFormBorderStyle::bsSingle;
    WhenModal([&](QWidget& modal) {
        auto* form = dynamic_cast<TEditorForm*>(&modal);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->StatusBar->isSizeGripEnabled());
        form->Editor->setPlainText(QStringLiteral("verworfen"));
        form->CancelBtn->click();
    });
    EXPECT_FALSE(editor.Execute());
    // Cancel drops the edit and leaves the text accepted in the first run.
    EXPECT_EQ(editor.Text, "erste\r\nzweite\r\ndXritte");
}

// Tries every listed border style under an owner. In Qt a widget with a parent is drawn inside it
// unless its flags make it a window, so a style that lost that flag would put the editor into the
// owner.
TEST_F(SmallWindows, TheSmallEditorIsAModalWindowOfItsOwnOverItsOwner) {
    QDialog owner;
    owner.setWindowTitle(QStringLiteral("Assistent"));
    owner.show();
    const TFormBorderStyle styles[] = {TFormBorderStyle::bsSingle, TFormBorderStyle::bsSizeable,
                                       TFormBorderStyle::bsDialog, TFormBorderStyle::bsToolWindow,
                                       TFormBorderStyle::bsSizeToolWin};
    for (const TFormBorderStyle style : styles) {
        SCOPED_TRACE(static_cast<int>(style));
        TSmallEditor editor(EditorForms(&owner));
        editor.BorderStyle = style;
        editor.Text = "alt";
        testing::WhenShownUnder<TEditorForm>(owner, [&](TEditorForm& form) {
            EXPECT_TRUE(form.isWindow());
            EXPECT_EQ(form.parentWidget(), &owner);
            EXPECT_EQ(QApplication::activeModalWidget(), &form);
            EXPECT_TRUE(testing::WindowFits(form));
            // Typing replaces the selection; without it "alt" would remain next to "neu".
            form.Editor->selectAll();
            QTest::keyClicks(form.Editor, QStringLiteral("neu"));
            form.OKBtn->click();
        });
        EXPECT_TRUE(editor.Execute());
        EXPECT_EQ(editor.Text, "neu");
    }
}

// Builds the forms without their components, so the test itself takes the steps that prepare them
// for showing.
TEST_F(SmallWindows, TheTipAndEditorWindowsFitTheirTexts) {
    SavePictureFile(testing::SolidBitmap(40, 30, clRed), dir.file("klein.bmp"));
    testing::WithDesktopFonts([&] {
        TDidYouKnowForm tip;
        tip.SetHeading("Wussten Sie schon...");
        tip.SetTipLines(SplitTipLines(VistrelTips()[1]));
        // Comes after heading and lines, since the size is taken from them.
        tip.FitToTips();
        EXPECT_TRUE(testing::WindowFits(tip));

        for (const auto style : {TFormBorderStyle::bsSingle, TFormBorderStyle::bsSizeable}) {
            TEditorForm editor;
            editor.SetBorderStyle(style);
            editor.SetSizeGrip(style == TFormBorderStyle::bsSizeable);
            editor.SetSize(400, 260);
            EXPECT_TRUE(testing::WindowFits(editor));
        }

        TPreviewForm preview;
        LoadPictureIntoImage(dir.file("klein.bmp"), "", *preview.Image1);
        // Called by hand because the form is not shown here. The picture must be loaded first, as
        // the window takes its size from it.
        preview.FormActivate();
        EXPECT_TRUE(testing::WindowFits(preview));
    });
}

TEST_F(SmallWindows, TheNextVersionWindowFitsAndCloses) {
    testing::WithDesktopFonts([] {
        TV3AdForm form;
        EXPECT_TRUE(testing::WindowFits(form));
        EXPECT_TRUE(form.Memo1->isReadOnly());
        // Set up before exec, which blocks until the click on the button ends it.
        WhenShown(&form, [&] { form.Button1->click(); });
        EXPECT_EQ(form.exec(), QDialog::Accepted);
    });
}

} // namespace
} // namespace vistrel
