// The two option dialogs offscreen: what they load and store, what Cancel leaves, the
// enabling rules, the music file dialog, help by page and by control, and their fit.
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include <numeric>

#include "editor/views/options_dlg.h"
#include "editor/views/slyde_options_dlg.h"
#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "engine/views/window_placement.h"
#include "tests/support/file_dialog_listing.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_help.h"
#include "tests/support/recording_messages.h"
#include "tests/support/tab_walk.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

using testing::WhenShown;

// A real box over the dialog, opened and closed while the dialog is up: the dialog is
// activated again afterwards and must keep what the user changed.
void OpenAndCloseAChildBox(QWidget& dialog) {
    // Proves that the box really opened; otherwise the caller's check that the changes survived
    // would mean nothing.
    bool closed = false;
    testing::WhenModal(
        [&](QWidget& box) {
            static_cast<QDialog&>(box).reject();
            closed = true;
        },
        &dialog);
    QMessageBox::information(&dialog, QStringLiteral("Vistrel"), QStringLiteral("Zwischendurch"));
    EXPECT_TRUE(closed);
    // The activation is delivered as an event, so it is processed here, before the caller looks at
    // the controls again.
    dialog.activateWindow();
    QCoreApplication::processEvents();
}

class OptionDialogs : public ::testing::Test {
protected:
    // The program settings are global variables. Restoring them before and after each test keeps
    // the tests independent of their order.
    OptionDialogs() { RestoreDefaultSettings(); }
    ~OptionDialogs() override { RestoreDefaultSettings(); }

    testing::RecordingHelp help;
    testing::RecordingMessages messages;
};

// Shows one dialog object three times: cancelled, changed and accepted, then accepted without a
// change. Reusing it proves that each showing loads the settings afresh instead of keeping what
// the controls held last.
TEST_F(OptionDialogs, ProgramSettingsLandByOKAndOnlyByOK) {
    TOptionsDlg dialog;
    std::vector<bool> logo;
    dialog.LogoAnimate = [&](bool on) {
        // Stored before the logo follows.
        EXPECT_EQ(AnimateLogo, on);
        logo.push_back(on);
    };
    // A known start that the clicks below turn over; the values are set before the dialog is
    // shown, which is when it loads them.
    ShowPreview = true;
    KeepPreviewProportions = true;
    AnimateLogo = false;
    DragFilenames = true;
    StdPause = 4000;
    StdShowCommentsBox = true;

    // Cancel: nothing changes, and the next showing shows the settings as they are.
    WhenShown(&dialog, [&] {
        dialog.ShowPreviewCheck->click();
        // Keeping proportions makes sense only with a preview, so its box follows at once, without
        // waiting for OK.
        EXPECT_FALSE(dialog.KeepPreviewProportionsCheck->isEnabled());
        dialog.AnimateLogoCheck->click();
        dialog.CancelBtn->click();
    });
    EXPECT_EQ(dialog.Execute(), QDialog::Rejected);
    EXPECT_TRUE(ShowPreview);
    EXPECT_FALSE(AnimateLogo);
    // Cancel must not reach the running logo either, so the callback was not called.
    EXPECT_TRUE(logo.empty());

    WhenShown(&dialog, [&] {
        EXPECT_TRUE(dialog.ShowPreviewCheck->isChecked());
        EXPECT_TRUE(dialog.KeepPreviewProportionsCheck->isEnabled());
        EXPECT_TRUE(dialog.KeepPreviewProportionsCheck->isChecked());
        EXPECT_TRUE(dialog.DragFilenamesCheck->isChecked());
        EXPECT_EQ(dialog.StdPauseSpinEdit->value(), 4000);
        dialog.ShowPreviewCheck->click();
        dialog.AnimateLogoCheck->click();
        dialog.SmoothScaleCheck->click();
        dialog.PageControl->setCurrentWidget(dialog.DragDropOptionsPage);
        // The two drag choices exclude each other: picking pictures clears file names, which is
        // why DragFilenames is false after OK.
        dialog.DragPicturesCheck->click();
        dialog.PageControl->setCurrentWidget(dialog.DefaultsOptionsPage);
        dialog.StdRandomOrderCheck->click();
        dialog.StdShowCommentsBoxCheck->click();
        OpenAndCloseAChildBox(dialog);
        EXPECT_FALSE(dialog.ShowPreviewCheck->isChecked());
        EXPECT_FALSE(dialog.KeepPreviewProportionsCheck->isEnabled());
        // Typed, never confirmed with Enter: it counts all the same.
        auto* typed = dialog.StdPauseSpinEdit->findChild<QLineEdit*>();
        typed->selectAll();
        QTest::keyClicks(typed, QStringLiteral("1234"));
        dialog.OKBtn->click();
    });
    EXPECT_EQ(dialog.Execute(), QDialog::Accepted);
    EXPECT_FALSE(ShowPreview);
    // Its control was disabled when OK was pressed, but a disabled box still keeps its checked
    // state, and that is stored.
    EXPECT_TRUE(KeepPreviewProportions);
    EXPECT_TRUE(AnimateLogo);
    EXPECT_FALSE(SmoothScale);
    EXPECT_FALSE(DragFilenames);
    EXPECT_EQ(StdPause, 1234);
    EXPECT_TRUE(StdRandomOrder);
    EXPECT_FALSE(StdShowCommentsBox);
    EXPECT_EQ(logo, std::vector<bool>{true});

    // "&Bilder" comes back; the first page is the one shown at creation only.
    WhenShown(&dialog, [&] {
        EXPECT_TRUE(dialog.DragPicturesCheck->isChecked());
        EXPECT_FALSE(dialog.DragFilenamesCheck->isChecked());
        EXPECT_FALSE(dialog.KeepPreviewProportionsCheck->isEnabled());
        dialog.OKBtn->click();
    });
    dialog.Execute();
    EXPECT_FALSE(DragFilenames);
    // The callback runs at each OK, also when the logo setting did not change, so a second true
    // joins the first.
    EXPECT_EQ(logo, (std::vector<bool>{true, true}));
}

// A spin box forces values into its range. If OK simply stored what the field shows, opening and
// confirming the dialog would alter a stored delay that lies outside it.
TEST_F(OptionDialogs, AStoredDelayTheFieldCannotShowStaysUnlessChanged) {
    TOptionsDlg options;
    TSlydeOptionsDlg show;
    // Two values below the field's range and two above it, the last being the largest 32-bit
    // integer.
    for (const int32_t stored : {0, -5, 1000000000, 2147483647}) {
        StdPause = stored;
        WhenShown(&options, [&] { options.OKBtn->click(); });
        options.Execute();
        EXPECT_EQ(StdPause, stored);

        // The show dialog has to keep the same promise for the delay held in a document.
        TVistrel document;
        document.Pause = stored;
        WhenShown(&show, [&] { show.OKBtn->click(); });
        show.Execute(document);
        EXPECT_EQ(document.Pause, stored);
    }
    // Once the user does touch the field, its value counts. The step starts from what the field
    // displays in place of the stored 0, and the result of 501 is stored.
    StdPause = 0;
    WhenShown(&options, [&] {
        options.StdPauseSpinEdit->stepUp();
        options.OKBtn->click();
    });
    options.Execute();
    EXPECT_EQ(StdPause, 501);
}

// OK must write only the settings that have a control. Writing back a complete copy taken when the
// dialog opened would undo whatever changed elsewhere in the meantime.
TEST_F(OptionDialogs, OKLeavesWhatHasNoControlAsItIs) {
    TOptionsDlg dialog;
    LogoPause = 0;
    BackgroundVistrelPrefs = false;
    BackgroundSaveChange = true;
    HTMLAddCopyright = false;
    DontShowInfoBtn = true;
    WhenShown(&dialog, [&] {
        // Changed while the dialog is already up, so a copy made at its opening would hold the
        // older values.
        LastPictureWidth = 640; // a preview that loads meanwhile
        JPEGPreviewMode = true;
        dialog.OKBtn->click();
    });
    dialog.Execute();
    EXPECT_EQ(LogoPause, 0);
    EXPECT_FALSE(BackgroundVistrelPrefs);
    EXPECT_TRUE(BackgroundSaveChange);
    EXPECT_FALSE(HTMLAddCopyright);
    EXPECT_TRUE(DontShowInfoBtn);
    EXPECT_EQ(LastPictureWidth, 640);
    EXPECT_TRUE(JPEGPreviewMode);
}

TEST_F(OptionDialogs, HelpByPageByF1AndByControl) {
    TOptionsDlg options;
    WhenShown(&options, [&] {
        // The help button depends on the page in front, so each page is brought forward before it
        // is pressed.
        for (QWidget* page : {options.ProgramOptionsPage, options.DragDropOptionsPage,
                              options.DefaultsOptionsPage}) {
            options.PageControl->setCurrentWidget(page);
            options.HelpBtn->click();
        }
        QTest::keyClick(&options, Qt::Key_F1);
        for (QWidget* control : {static_cast<QWidget*>(options.SmoothScaleCheck),
                                 static_cast<QWidget*>(options.StdPauseSpinEdit),
                                 static_cast<QWidget*>(options.DragManyPicsUseFilenamesCheck)}) {
            // Sent straight to the control, as happens when the user clicks it in "What's this"
            // mode. The event carries the position both within the control and on the screen.
            QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(control, &event);
        }
        options.CancelBtn->click();
    });
    options.Execute();
    // The three pages give 200, 900 and 600. F1 repeats 600 because the defaults page is still in
    // front, and the last three numbers belong to the single controls.
    EXPECT_EQ(help.contexts, (std::vector<int>{200, 900, 600, 600, 203, 101, 903}));
    EXPECT_TRUE(options.windowFlags() & Qt::WindowContextHelpButtonHint);

    // Emptied so that the next comparison covers the show dialog alone.
    help.contexts.clear();
    TSlydeOptionsDlg show;
    TVistrel document;
    WhenShown(&show, [&] {
        show.HelpBtn->click();
        QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(show.MusicFilenameEdit, &event);
        show.CancelBtn->click();
    });
    show.Execute(document);
    EXPECT_EQ(help.contexts, (std::vector<int>{100, 109}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(OptionDialogs, ShowSettingsLandInTheDocumentByOKAndOnlyByOK) {
    TSlydeOptionsDlg dialog;
    TVistrel document;
    // Enough pictures to make the shuffle visible: the chance that 20 entries come out in their
    // old order is 1 in 20!, which is practically nil.
    for (int i = 0; i < 20; ++i) {
        document.Add(TPicInfoObject());
    }
    document.Pause = 3000;
    document.PlayMusic = false;
    document.MusicFileName = "alt.mid";

    WhenShown(&dialog, [&] {
        EXPECT_FALSE(dialog.PlayMusicCheck->isChecked());
        EXPECT_FALSE(dialog.MusicPanel->isEnabled());
        EXPECT_FALSE(dialog.AutoRewindCheck->isEnabled());
        EXPECT_FALSE(dialog.MusicFilenameButton->isEnabled());
        // The controls for the music follow the check box directly, before anything is stored in
        // the document.
        dialog.PlayMusicCheck->click();
        EXPECT_TRUE(dialog.AutoRewindCheck->isEnabled());
        dialog.RandomOrderCheck->click();
        dialog.CancelBtn->click();
    });
    // The clicks on music and random order were cancelled, so the document still has both switched
    // off.
    dialog.Execute(document);
    EXPECT_FALSE(document.PlayMusic);
    EXPECT_FALSE(document.RandomOrder);

    WhenShown(&dialog, [&] {
        dialog.PlayMusicCheck->click();
        dialog.RandomOrderCheck->click();
        dialog.ShowNoDescriptionCheck->click();
        dialog.StartFullScreenCheck->click();
        dialog.AutoRewindCheck->click();
        dialog.UseBlendingsCheck->click();
        OpenAndCloseAChildBox(dialog);
        dialog.PauseSpinEdit->setValue(7500);
        dialog.OKBtn->click();
    });
    dialog.Execute(document);
    EXPECT_TRUE(document.PlayMusic);
    EXPECT_TRUE(document.RandomOrder);
    EXPECT_EQ(document.Pause, 7500);
    // The document kept the defaults for this setting and the next, so a value that differs from a
    // fresh document's proves that the click arrived.
    EXPECT_NE(document.ShowNoDescription, TVistrel().ShowNoDescription);
    EXPECT_NE(document.StartFullScreen, TVistrel().StartFullScreen);
    EXPECT_FALSE(document.AutoRewind);
    EXPECT_FALSE(document.UseBlendings);
    // Switching music on without choosing a file keeps the name that was there.
    EXPECT_EQ(document.MusicFileName, "alt.mid");
    // The order was shuffled anew.
    std::vector<int32_t> order;
    for (int32_t i = 0; i < document.Count(); ++i) {
        order.push_back(document.GetOrder(i));
    }
    // The order of an unshuffled show: 0, 1, 2 and so on up to 19.
    std::vector<int32_t> identity(20);
    std::iota(identity.begin(), identity.end(), 0);
    EXPECT_NE(order, identity);

    // Music on from the document: the panel follows at once.
    WhenShown(&dialog, [&] {
        EXPECT_TRUE(dialog.MusicPanel->isEnabled());
        EXPECT_TRUE(dialog.MusicFilenameButton->isEnabled());
        dialog.CancelBtn->click();
    });
    dialog.Execute(document);
}

TEST_F(OptionDialogs, TheMusicButtonChoosesAFileOfAnyCase) {
    testing::TempDir dir;
    const std::string song = dir.write("Lied.wav", "RIFF");
    // The endings vary in case on purpose, because the filter has to find them on a file system
    // that tells capitals from small letters.
    const QStringList playable = {"Lied.wav", "a.MID",  "b.rmi", "c.Mp3",
                                  "d.ogg",    "e.FLAC", "f.opus"};
    for (const QString& name : playable) {
        dir.write(name.toStdString(), "");
    }
    // Must not be listed under the filter for sound files; the exact comparison of names below
    // would fail if it were.
    dir.write("notiz.txt", "");
    TSlydeOptionsDlg dialog;
    TVistrel document;
    document.PlayMusic = true;
    // No such file is written; only its folder matters here, as the file dialog has to start
    // there.
    document.MusicFileName = dir.file("alt.mid");
    bool chosen = false;
    WhenShown(&dialog, [&] {
        // The field cannot be typed into, so a name gets there only through the button.
        EXPECT_TRUE(dialog.MusicFilenameEdit->isReadOnly());
        // Nested handlers: the outer one runs while the settings dialog is up, and this one waits
        // for the file dialog that the button opens on top of it.
        testing::WhenModal(
            [&](QWidget& modal) {
                auto* files = qobject_cast<QFileDialog*>(&modal);
                // A failed ASSERT leaves only this lambda, not the test; chosen then stays false
                // and is checked at the end.
                ASSERT_NE(files, nullptr);
                EXPECT_EQ(files->windowTitle(), QStringLiteral("Musikdatei auswählen"));
                EXPECT_EQ(files->directory().absolutePath().toStdString(), dir.path().string());
                EXPECT_EQ(testing::ShownFilters(*files),
                          (QStringList{"unterstützte Sounddateien", "Mididateien", "Wavedateien",
                                       "Alle Dateien"}));
                // The names are compared in sorted order, so the order in which they were written
                // does not matter.
                QStringList sorted = playable;
                sorted.sort();
                EXPECT_EQ(testing::ListedNames(*files, sorted), sorted);
                testing::ChooseFile(*files, QString::fromStdString(song));
                chosen = true;
            },
            &dialog);
        dialog.MusicFilenameButton->click();
        // The click returns only after the file dialog has closed, so the field already holds the
        // choice. The document receives it with OK.
        EXPECT_EQ(dialog.MusicFilenameEdit->text().toStdString(), song);
        dialog.OKBtn->click();
    });
    dialog.Execute(document);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(document.MusicFileName, song);
}

TEST_F(OptionDialogs, BothFitTheirTextsOnEveryPage) {
    // The width of a text depends on the font, so the dialogs are built inside this call and get
    // their layout with the desktop's fonts.
    testing::WithDesktopFonts([] {
        TOptionsDlg options;
        // Centred on the screen (the window check measures it).
        EXPECT_EQ(WindowPlaceOf(options), WindowPlace::ScreenCentre);
        // Each page is brought forward before measuring, since the controls of a page in the
        // background are hidden.
        for (int page = 0; page < options.PageControl->count(); ++page) {
            options.PageControl->setCurrentIndex(page);
            EXPECT_TRUE(testing::WindowFits(options)) << page;
        }
        TSlydeOptionsDlg show;
        EXPECT_EQ(WindowPlaceOf(show), WindowPlace::ScreenCentre);
        EXPECT_TRUE(testing::WindowFits(show));
        EXPECT_EQ(show.windowTitle(), QStringLiteral("Vistrel-Einstellungen"));
        EXPECT_FALSE(show.PageControl->tabBar()->isVisible());
    });
}

TEST_F(OptionDialogs, TabAndShiftTabReachEveryControl) {
    TOptionsDlg options;
    // Shown without Execute, so the call returns at once and the test itself sends the keys;
    // nothing is loaded or stored.
    options.show();
    for (int page = 0; page < options.PageControl->count(); ++page) {
        QTabBar* tabs = options.PageControl->tabBar();
        // Clicking the tab switches the page and starts each walk from the tab bar, as a user
        // would.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        EXPECT_TRUE(testing::TabWalksEveryControl(options)) << page;
    }
    TVistrel document;
    document.PlayMusic = true; // the music panel's controls take the focus too
    TSlydeOptionsDlg show;
    // This dialog goes through Execute because the document's music setting has to be loaded
    // first; disabled controls take no focus and would be left out of the walk.
    WhenShown(&show, [&] {
        EXPECT_TRUE(testing::TabWalksEveryControl(show));
        show.CancelBtn->click();
    });
    show.Execute(document);
}

} // namespace
} // namespace vistrel
