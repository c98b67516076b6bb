// The real main window offscreen with the windows its items open: the logo and the tip at
// the first activation, each item of the options and help menus and their tool buttons,
// the wallpaper of the current picture, the show's info button, the full-size window and
// the print window of the selected picture; the box when no program opens a page or picture.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/main_window/views/qx_form.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "editor/print/views/velm_print_form.h"
#include "editor/views/about_form.h"
#include "editor/views/did_you_know_form.h"
#include "editor/views/editor_dialogs.h"
#include "editor/views/logo_animate.h"
#include "editor/views/options_dlg.h"
#include "editor/views/preview_form.h"
#include "editor/views/slyde_options_dlg.h"
#include "editor/views/v3_ad_form.h"
#include "editor/views/win_background_setup_dlg.h"
#include "engine/document/document.h"
#include "engine/maker_site.h"
#include "engine/settings/settings.h"
#include "engine/tools/measurement_units.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/show_form.h"
#include "player/demo/picture_files.h"
#include "tests/editor/main_window/views/main_window_fixture.h"
#include "tests/player/player_test_support.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/recording_wallpaper.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::ActivateForKeys;
using testing::WhenModalOf;

using OpenNothing = testing::FakeShowFileDialogs;

// Runs the real main window against a temporary program folder, configuration and data folder,
// with recorders in place of the message boxes, the desktop's shell and the wallpaper. A test
// calls ShowActive first, so that the start-up windows are out of the way before any shortcut is
// sent.
class MainWindowItems : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the environment points to the
    // temporary folders. The files have to be written before the form is created, which then finds
    // them at its start.
    MainWindowItems() {
        // Its width of 120 is what ShowActive looks for in the logo window.
        SavePictureFile(testing::SolidBitmap(120, 90, clBlue), program.file("Vistrel.jpg"));
        // No question on closing.
        std::filesystem::create_directories(config.file("Velm-Software/Vistrel"));
        // The dword values are hexadecimal: 0000ea60 is 60000.
        config.write("Velm-Software/Vistrel/2.0.reg",
                     "\"LogoPause\"=dword:0000ea60\n\"ConfirmExit\"=dword:00000000\n");
        form = new TQXForm(&dialogs);
        new EditorDialogs(*form);
    }
    // The form goes before the members, so the folders, settings and recorders it works with are
    // still there while it closes. The QPointer turns null if the form was destroyed earlier, and
    // deleting null does nothing.
    ~MainWindowItems() override { delete form.data(); }

    // The first activation's logo (with the info picture) and tip, each closed.
    void ShowActive() {
        int32_t logoWidth = 0;
        bool tip = false;
        // Both handlers are set up before show(), because the activation itself opens the two
        // modal windows, one after the other.
        WhenModalOf<TLogoForm>([&](TLogoForm& logo) {
            logoWidth = logo.LogoImage->Picture.Width();
            QTest::keyClick(&logo, Qt::Key_Escape);
        });
        WhenModalOf<TDidYouKnowForm>([&](TDidYouKnowForm& window) {
            tip = true;
            window.CloseBtn->click();
        });
        form->show();
        form->activateWindow();
        // The tip comes last, so waiting for it covers the logo as well. The limit is in
        // milliseconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tip; }, 30000));
        EXPECT_EQ(logoWidth, 120);
        // Closing modal windows can leave the main window inactive, and shortcuts reach it only
        // when it is active.
        ASSERT_TRUE(ActivateForKeys(*form));
    }

    // Writes a show of two pictures and opens it by Ctrl+O, with the fake file dialog answering
    // with its path. Afterwards the first picture, bild0.bmp, is the current one, which the tests
    // below rely on.
    void OpenShow() {
        TVistrel show;
        for (int i = 0; i < 2; ++i) {
            const std::string picture = "bild" + std::to_string(i) + ".bmp";
            SavePictureFile(testing::SolidBitmap(32, 24, clRed), program.file(picture));
            TPicInfoObject entry;
            // A bare name without a folder: the picture lies next to the show file and is found
            // from there.
            entry.FileName = picture;
            show.Add(entry);
        }
        // A known starting value for the settings test, which toggles it twice.
        show.UseBlendings = false;
        ASSERT_TRUE(show.SaveToFile(program.file("Zwei.vsq")));
        dialogs.open = program.file("Zwei.vsq");
        QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(form->PicListBox->Items().Count(), 2);
    }

    // The order matters: members are built from top to bottom, so the folders exist before the
    // environment and settings that take their paths, and are removed only after those have been
    // restored.
    testing::TempDir program;
    testing::TempDir config;
    testing::TempDir data;
    testing::ScopedEnv configHome{"XDG_CONFIG_HOME", config.path().c_str()};
    testing::ScopedEnv dataHome{"XDG_DATA_HOME", data.path().c_str()};
    testing::ProgramFolderSettings settings{program.path().string()};
    testing::RecordingMessages messages;
    testing::RecordingShell shell;
    testing::RecordingWallpaper wallpaper;
    OpenNothing dialogs;
    QPointer<TQXForm> form;
};

TEST_F(MainWindowItems, EachItemOpensItsWindow) {
    ShowActive();
    OpenShow();
    // Counts the handlers that ran. A window that failed to open would otherwise go unnoticed, as
    // the checks inside its handler would simply be skipped.
    int opened = 0;
    // Program settings: OK with the logo animated sets it going at once.
    AnimateLogo = false;
    // Stopped first, so that an active logo afterwards can only be the effect of OK.
    form->LogoAnimate->SetActive(false);
    WhenModalOf<TOptionsDlg>([&](TOptionsDlg& dialog) {
        ++opened;
        dialog.AnimateLogoCheck->setChecked(true);
        dialog.OKBtn->click();
    });
    form->Options->trigger();
    EXPECT_TRUE(form->LogoAnimate->Active());

    // Show settings, from the menu and tool button 4: the current document.
    for (const auto& open : {std::function<void()>([&] { form->SlydeOptionsMenuItem->trigger(); }),
                             std::function<void()>([&] { form->SpeedButton4->click(); })}) {
        // Set up anew in each round, since one call serves one window.
        WhenModalOf<TSlydeOptionsDlg>([&](TSlydeOptionsDlg& dialog) {
            ++opened;
            dialog.UseBlendingsCheck->setChecked(!dialog.UseBlendingsCheck->isChecked());
            dialog.OKBtn->click();
        });
        open();
    }
    // The show was saved with false; the menu's round makes it true and the tool button's round
    // makes it false again. This shows that the second dialog loaded what the first had stored.
    EXPECT_FALSE(form->Controller().Document->UseBlendings);
    // Stays set although the value is back where it began: the flag records that settings were
    // changed, not that they differ from the file.
    EXPECT_TRUE(form->Controller().ShowChanged) << "the show's settings were changed";

    WhenModalOf<TWinBackgroundSetupDlg>([&](TWinBackgroundSetupDlg& dialog) {
        ++opened;
        EXPECT_TRUE(dialog.ChangeWinBackgroundNow->isEnabled());
        dialog.CancelBtn->click();
    });
    form->SetupWinBackground->trigger();
    WhenModalOf<TAboutForm>([&](TAboutForm& about) {
        ++opened;
        about.OKBtn->click();
    });
    form->InfoAbout->trigger();
    WhenModalOf<TV3AdForm>([&](TV3AdForm& ad) {
        ++opened;
        ad.Button1->click();
    });
    form->Vistrel301->trigger();

    // The tip from the Help menu also when tips are off; its box switches them on again.
    form->Controller().ShowTips = false;
    WhenModalOf<TDidYouKnowForm>([&](TDidYouKnowForm& tip) {
        ++opened;
        EXPECT_FALSE(tip.ShowTipsCheck->isChecked());
        tip.ShowTipsCheck->click();
        tip.CloseBtn->click();
    });
    form->TipdesTages->trigger();
    EXPECT_TRUE(form->Controller().ShowTips);
    // One for the program settings, two for the show settings, and one each for the wallpaper
    // setup, the info window, the ad and the tip.
    EXPECT_EQ(opened, 7);
    EXPECT_TRUE(messages.shown.empty());
}

// Nothing of the desktop opens a web page or a picture: each command says so once.
TEST_F(MainWindowItems, WhatNoProgramOpensIsToldOnceForEachCommand) {
    ShowActive();
    OpenShow();
    // Set only now, so that starting up and opening the show ran with the recorder's usual answer.
    shell.answer = ShellOpenResult::NoProgram;
    form->VelmSoftwareWebseite1->trigger();
    // With both pictures selected, the next command tries to open two files, which makes three
    // attempts together with the web page.
    form->MarkAllPics->trigger();
    form->StartApp1->trigger();
    EXPECT_EQ(shell.opened.size(), 3u);
    std::vector<std::string> told;
    for (const MessageRequest& box : messages.shown) {
        told.push_back(box.text);
    }
    // Three attempts fail but only two boxes appear: one for the web page and one for the
    // pictures, which names the first of them. The failure of bild1.bmp is not told separately.
    EXPECT_EQ(told, (std::vector<std::string>{NoProgramText(MakerSiteURL),
                                              NoProgramText(program.file("bild0.bmp"))}));
}

TEST_F(MainWindowItems, TheCurrentPictureBecomesTheWallpaper) {
    ShowActive();
    // No show is open yet, so there is no picture to take: the command explains itself and leaves
    // the wallpaper alone.
    form->SpeedButton11->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Sie müssen ein Bild markieren!");
    EXPECT_TRUE(wallpaper.calls.empty());

    OpenShow();
    BackgroundVistrelPrefs = false;
    // The shortcut and the tool button lead to the same command, hence the two equal calls below.
    QTest::keyClick(form, Qt::Key_B, Qt::ControlModifier);
    form->SpeedButton11->click();
    EXPECT_EQ(wallpaper.calls,
              (std::vector<testing::RecordingWallpaper::Call>{{program.file("bild0.bmp"), false},
                                                              {program.file("bild0.bmp"), false}}));
    // Still the one box from the attempt without a picture; neither successful call added another.
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(MainWindowItems, TheShowsInfoButtonShowsTheEditorsInfoWindow) {
    ShowActive();
    OpenShow();
    bool info = false;
    WhenModalOf<TAboutForm>([&](TAboutForm& about) {
        info = true;
        // A show window that stayed on top would cover the info window, so the flag must be off
        // while that window is up.
        EXPECT_FALSE(ShowForm->windowFlags() & Qt::WindowStaysOnTopHint);
        about.OKBtn->click();
        // Deferred until the info window has closed. As long as it is modal, a click on the show's
        // exit button would be blocked.
        QTimer::singleShot(0, [] { QTest::mouseClick(ShowForm->ExitBtn, Qt::LeftButton); });
    });
    QTimer poll;
    // The show window comes into being only after the key press below, and that call does not
    // return before the info window has been handled. A timer started beforehand therefore looks
    // out for the window from within the running event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ShowForm != nullptr && ShowForm->isVisible() && ShowForm->InfoBtn != nullptr) {
            // Stopped before the click, because the click opens a modal window whose event loop
            // would let the timer fire again and press the button a second time.
            poll.stop();
            ShowForm->InfoBtn->click();
        }
    });
    poll.start(10);
    QTest::keyClick(form, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(info);
    // The show window may be destroyed a little after the key press returns, so its disappearance
    // is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return ShowForm == nullptr; }, 5000));
}

TEST_F(MainWindowItems, TheSelectedPictureGoesFullSizeAndToThePrintWindow) {
    ShowActive();
    SavePictureFile(testing::SolidBitmap(64, 48, clRed), program.file("b.bmp"));
    TVistrel show;
    TPicInfoObject entry;
    entry.FileName = "b.bmp";
    show.Add(entry);
    ASSERT_TRUE(show.SaveToFile(program.file("Schau.vsq")));
    dialogs.open = program.file("Schau.vsq");
    QTest::keyClick(form, Qt::Key_O, Qt::ControlModifier);
    // Opening the show has already selected its only picture. Both the full-size window and the
    // print window need that selection.
    ASSERT_EQ(form->PicListBox->SelCount(), 1);

    QSize shown;
    WhenModalOf<TPreviewForm>([&](TPreviewForm& preview) {
        shown = preview.Image1->size();
        preview.close();
    });
    QTest::mouseClick(form->PreviewImage, Qt::LeftButton, {}, QPoint(10, 10));
    // The picture's own 64 x 48 pixels, not the size it has in the main window's preview.
    EXPECT_EQ(shown, QSize(64, 48));

    std::string title;
    WhenModalOf<TVelmPrintForm>([&](TVelmPrintForm& print) {
        title = print.windowTitle().toStdString();
        print.Button1->click();
    });
    // The PDF printer of a machine without CUPS printers, or the system's default.
    ASSERT_TRUE(ActivateForKeys(*form));
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(title, "VelmPrint");
    EXPECT_TRUE(messages.shown.empty());
    UseScreenResolution();
}

} // namespace
} // namespace vistrel
