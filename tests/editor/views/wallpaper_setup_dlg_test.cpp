// The wallpaper settings dialog offscreen over a main window's controller with a fake list:
// when the try-out can run, what it sets and leaves, the two settings, the autostart entry,
// help and fit.
#include "editor/views/win_background_setup_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/main_window/main_window_controller.h"
#include "editor/wallpaper_setup.h"
#include "engine/settings/settings.h"
#include "player/demo/picture_files.h"
#include "tests/editor/main_window/fake_main_window.h"
#include "tests/player/player_test_support.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_help.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_wallpaper.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/window_fit.h"

namespace vistrel {
namespace {

using testing::WhenShown;

// Fixture with a controller over a fake list and view, and with recorders for messages, help and
// wallpaper calls, so no real desktop is changed. The order of members counts: dir comes before
// all that take paths from it, view and list before the controller that is given them.
class WallpaperSetupDialog : public ::testing::Test {
protected:
    // Fills the list with two entries, but saves a picture for the first alone: "fehlt.bmp" stands
    // for an entry whose file is not there.
    WallpaperSetupDialog() {
        SavePictureFile(testing::SolidBitmap(8, 6, clRed), dir.file("rot.bmp"));
        for (const char* name : {"rot.bmp", "fehlt.bmp"}) {
            auto entry = std::make_unique<TPicInfoObject>();
            entry->FileName = name;
            list.Add(name, std::move(entry));
        }
        main.ShowFileName = dir.file("Schau.vsq");
    }

    testing::TempDir dir;
    testing::ProgramFolderSettings settings{dir.path().string()};
    // Sends the autostart entry into the temporary folder instead of the user's own configuration.
    testing::ScopedEnv config{"XDG_CONFIG_HOME", dir.file("config").c_str()};
    testing::ScopedEnv data{"XDG_DATA_HOME", dir.file("data").c_str()};
    testing::FakePictureList list;
    testing::FakeMainWindowView view;
    MainWindowController main{view, list};
    testing::RecordingMessages messages;
    testing::RecordingHelp help;
    testing::RecordingWallpaper wallpaper;
};

// The button's state is settled when the dialog is built, so every case makes a new one.
TEST_F(WallpaperSetupDialog, TheTryOutNeedsAPictureToTake) {
    struct Case {
        bool multi;
        int32_t itemIndex;
        bool selected;
        bool enabled;
    };
    // With multiple selection the selected flags decide and the index does not count: index 0 with
    // nothing selected leaves the button off. With single selection the index decides. The third
    // case selects "fehlt.bmp", so a missing file does not turn the button off.
    const Case cases[] = {
        {true, -1, false, false}, {true, 0, false, false},   {true, -1, true, true},
        {false, 0, false, true},  {false, -1, false, false},
    };
    for (const auto& c : cases) {
        list.multiSelect = c.multi;
        list.itemIndex = c.itemIndex;
        list.items[1].selected = c.selected;
        TWinBackgroundSetupDlg dialog(main);
        EXPECT_EQ(dialog.ChangeWinBackgroundNow->isEnabled(), c.enabled)
            << c.multi << c.itemIndex << c.selected;
    }
    list.Clear();
    TWinBackgroundSetupDlg dialog(main);
    EXPECT_FALSE(dialog.ChangeWinBackgroundNow->isEnabled());
}

// The try-out has to use the boxes as they stand, while the two global settings change with OK
// alone. The dialog is run twice, first with Cancel, then with OK.
TEST_F(WallpaperSetupDialog, SettingsByOKTheTryOutWithTheDialogsValuesThenTheOldOnes) {
    BackgroundVistrelPrefs = true;
    BackgroundSaveChange = false;
    // Index and selected flag both point to "rot.bmp".
    list.itemIndex = 0;
    list.items[0].selected = true;
    TWinBackgroundSetupDlg dialog(main);
    WhenShown(&dialog, [&] {
        EXPECT_TRUE(dialog.VistrelPrefsCheck->isChecked());
        EXPECT_FALSE(dialog.WindowsPrefsCheck->isChecked());
        EXPECT_FALSE(dialog.SaveChangeCheck->isChecked());
        dialog.WindowsPrefsCheck->click();
        dialog.SaveChangeCheck->click();
        dialog.ChangeWinBackgroundNow->click();
        // The BMP goes as it is this once, and the dialog stays.
        EXPECT_EQ(wallpaper.calls,
                  (std::vector<testing::RecordingWallpaper::Call>{{dir.file("rot.bmp"), true}}));
        // The call above carried true for the box just ticked, yet both settings hold their old
        // values again as soon as the try-out is over.
        EXPECT_TRUE(BackgroundVistrelPrefs);
        EXPECT_FALSE(BackgroundSaveChange);
        EXPECT_TRUE(dialog.isVisible());
        // A picture that cannot be found sets nothing and says nothing.
        list.itemIndex = 1;
        // The list is read at the click, not when the dialog opened: index 1 now means
        // "fehlt.bmp", and no second call is recorded.
        dialog.ChangeWinBackgroundNow->click();
        EXPECT_EQ(wallpaper.calls.size(), 1u);
        list.itemIndex = -1;
        dialog.ChangeWinBackgroundNow->click();
        EXPECT_EQ(wallpaper.calls.size(), 1u);
        dialog.CancelBtn->click();
    });
    EXPECT_EQ(dialog.Execute(), QDialog::Rejected);
    EXPECT_TRUE(BackgroundVistrelPrefs);
    EXPECT_FALSE(BackgroundSaveChange);

    WhenShown(&dialog, [&] {
        // The second showing starts from the settings again and not from the boxes as they were
        // left at Cancel.
        EXPECT_TRUE(dialog.VistrelPrefsCheck->isChecked());
        dialog.WindowsPrefsCheck->click();
        dialog.SaveChangeCheck->click();
        dialog.OKBtn->click();
    });
    EXPECT_EQ(dialog.Execute(), QDialog::Accepted);
    EXPECT_FALSE(BackgroundVistrelPrefs);
    EXPECT_TRUE(BackgroundSaveChange);
    EXPECT_TRUE(messages.shown.empty());
}

// The hint informs and nothing more: with or without it the box can be ticked, the try-out passes
// the same values, and OK stores the setting.
TEST_F(WallpaperSetupDialog, WhereTheDesktopKeepsEveryChangeAHintStandsBesideTheBoxLeftAsItIs) {
    struct Case {
        const char* desktop;
        bool hint;
    };
    // The variable may hold several names separated by colons; one known name among them is
    // enough, as in "ubuntu:GNOME".
    const Case cases[] = {{"GNOME", true}, {"ubuntu:GNOME", true}, {"X-Cinnamon", true},
                          {"MATE", true},  {"XFCE", true},         {"KDE", true},
                          {"LXQt", false}, {nullptr, false}};
    list.itemIndex = 0;
    list.items[0].selected = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.desktop ? c.desktop : "(unset)");
        // Set before the dialog is built, and put back at the end of each round.
        const testing::ScopedEnv desktop("XDG_CURRENT_DESKTOP", c.desktop);
        // OK in the round before left this true, and the box is expected unticked at the start.
        BackgroundSaveChange = false;
        wallpaper.calls.clear();
        TWinBackgroundSetupDlg dialog(main);
        WhenShown(&dialog, [&] {
            // In Qt a label counts as visible just while its window is, so this is checked during
            // the showing.
            EXPECT_EQ(dialog.SaveChangeHintLabel->isVisible(), c.hint);
            if (c.hint) {
                EXPECT_EQ(dialog.SaveChangeHintLabel->text(),
                          QStringLiteral("(dieser Desktop behält jeden Wechsel)"));
            }
            EXPECT_TRUE(dialog.SaveChangeCheck->isEnabled());
            EXPECT_FALSE(dialog.SaveChangeCheck->isChecked());
            dialog.WindowsPrefsCheck->click();
            dialog.SaveChangeCheck->click();
            dialog.ChangeWinBackgroundNow->click();
            dialog.OKBtn->click();
        });
        EXPECT_EQ(dialog.Execute(), QDialog::Accepted);
        EXPECT_EQ(wallpaper.calls,
                  (std::vector<testing::RecordingWallpaper::Call>{{dir.file("rot.bmp"), true}}));
        EXPECT_TRUE(BackgroundSaveChange);
    }
}

// Clicks the button without showing the dialog. The entry has to name the show's file, so an
// unsaved show gets a message and no entry.
TEST_F(WallpaperSetupDialog, TheAutostartEntryNeedsASavedShow) {
    const std::string entry = dir.file("config/autostart/" + AutostartEntryName);
    main.ShowFileName = UntitledShowName;
    TWinBackgroundSetupDlg dialog(main);
    dialog.AutoBackgroundBtn->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Sie müssen die aktuelle Vistrel erst abspeichern!");
    EXPECT_FALSE(std::filesystem::exists(entry));

    // Changed after the dialog was built: the click takes the controller's current name.
    main.ShowFileName = dir.file("Urlaub 2000.vsq");
    dialog.AutoBackgroundBtn->click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(messages.shown[1].text.starts_with(
        "Das automatische Wechseln der Hintergrundbilder wurde im Autostartordner eingerichtet."));
    // The name contains a blank, so the whole argument stands in quotes; otherwise it would be
    // split after "Urlaub".
    EXPECT_NE(testing::ReadFileBytes(entry).find("\"-b'" + dir.file("Urlaub 2000.vsq") + "'\""),
              std::string::npos);
}

// Asks for help in all three ways. The button and F1 both give the dialog's own number, 800; the
// five controls then give 801 to 805 in the order of the loop.
TEST_F(WallpaperSetupDialog, HelpForTheDialogAndEachControl) {
    TWinBackgroundSetupDlg dialog(main);
    WhenShown(&dialog, [&] {
        dialog.HelpBtn->click();
        QTest::keyClick(&dialog, Qt::Key_F1);
        for (QWidget* control : {static_cast<QWidget*>(dialog.VistrelPrefsCheck),
                                 static_cast<QWidget*>(dialog.WindowsPrefsCheck),
                                 static_cast<QWidget*>(dialog.SaveChangeCheck),
                                 static_cast<QWidget*>(dialog.ChangeWinBackgroundNow),
                                 static_cast<QWidget*>(dialog.AutoBackgroundBtn)}) {
            // Sends what the title bar's question mark would cause for a control, without needing
            // a window manager.
            QHelpEvent event(QEvent::WhatsThis, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(control, &event);
        }
        dialog.CancelBtn->click();
    });
    dialog.Execute();
    EXPECT_EQ(help.contexts, (std::vector<int>{800, 800, 801, 802, 803, 804, 805}));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

// The hint takes room of its own, so the fit is measured with a desktop that shows it and one that
// does not.
TEST_F(WallpaperSetupDialog, FitsItsTextsInTheDesignsSizeOrMore) {
    // With the hint and without it.
    for (const char* desktop : {"GNOME", "LXQt"}) {
        SCOPED_TRACE(desktop);
        const testing::ScopedEnv current("XDG_CURRENT_DESKTOP", desktop);
        testing::WithDesktopFonts([&] {
            TWinBackgroundSetupDlg dialog(main);
            EXPECT_EQ(dialog.windowTitle(),
                      QStringLiteral("Desktop-Hintergrundbild - Einstellungen"));
            // Lower bounds, since larger fonts may widen the dialog but must not shrink it.
            EXPECT_GE(dialog.width(), 393);
            EXPECT_GE(dialog.height(), 261);
            EXPECT_TRUE(testing::WindowFits(dialog));
        });
    }
}

} // namespace
} // namespace vistrel
