// The player's windows offscreen: the info window, the open dialog's set-up, the start
// logo, the info and delay commands from the show and the message loop's end.
#include "player/views/player_about_form.h"

#include <QFileDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/scroll_label.h"
#include "engine/views/speed_chg_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "player/demo/picture_files.h"
#include "player/player_show.h"
#include "player/views/choose_show_file.h"
#include "player/views/player_windows.h"
#include "tests/engine/fake_picture_loader.h"
#include "tests/player/player_test_support.h"
#include "tests/support/fake_music_player.h"
#include "tests/support/file_dialog_listing.h"
#include "tests/support/modal_window.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

constexpr TColor InfoColour = 0x00C08040; // B, G, R = C0, 80, 40

// Runs check once the next modal window's event loop runs.
void WhenModal(std::function<void()> check) {
    // A timer of 0 ms fires only once an event loop runs. Set before a call that blocks in a modal
    // window, it therefore runs inside that window's loop. The check has to see that the window
    // closes, or the blocking call never returns.
    QTimer::singleShot(0, qApp, std::move(check));
}

// Qt's processEvents alone leaves deferred deletes waiting when no loop is running, so they are
// sent by name first. Pointers that a form clears on its destruction can be checked after this.
void ProcessDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class PlayerViewsTest : public ::testing::Test {
protected:
    // A solid info picture of 400 × 300 in AppDir.
    void WriteInfoPicture() const {
        SavePictureFile(SolidBitmap(400, 300, InfoColour), dir.file("Vistrel.jpg"));
    }

    static bool Near(TColor a, TColor b) {
        // JPEG is lossy, so a solid colour may come back slightly changed. Each channel may be off
        // by up to 6: 0x40 still matches 0x46 but not 0x47.
        const auto close = [](int x, int y) { return std::abs(x - y) <= 6; };
        return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
               close(GetBValue(a), GetBValue(b));
    }

    // Declared before settings, which points AppDir at this folder. A picture written here is then
    // what the forms find in the program folder.
    TempDir dir;
    ProgramFolderSettings settings{dir.path().string()};
    RecordingMessages messages;
};

TEST_F(PlayerViewsTest, TheInfoWindowShowsTheVersionAndTheInfoPictureFromTheProgramFolder) {
    WriteInfoPicture();
    TPlayerAboutForm form;
    EXPECT_EQ(PlayerAboutForm, &form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(form.width(), 348);
    EXPECT_GE(form.height(), 349); // grown where the desktop's font needs more room
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.VersionLabel->text(), QStringLiteral("Version 2.018"));
    // The control is 117 × 93 while its picture below still has its full width of 400: the picture
    // is not scaled down on loading.
    EXPECT_EQ(form.AboutImage->size(), QSize(117, 93));
    ASSERT_NE(form.AboutImage->Picture.As<TBitmap>(), nullptr);
    EXPECT_EQ(form.AboutImage->Picture.Width(), 400);
    EXPECT_TRUE(Near(form.AboutImage->Picture.As<TBitmap>()->GetPixel(200, 150), InfoColour));
}

// Nothing was written to the program folder, so loading fails. The error picture has the size of
// the control, 117 × 93.
TEST_F(PlayerViewsTest, WithoutTheInfoPictureTheImageShowsTheErrorPicture) {
    TPlayerAboutForm form;
    EXPECT_EQ(form.AboutImage->Picture.Width(), 117);
    EXPECT_EQ(form.AboutImage->Picture.Height(), 93);
}

TEST_F(PlayerViewsTest, TheThanksScrollOnlyWhileTheWindowIsActive) {
    TPlayerAboutForm form;
    EXPECT_FALSE(form.ThanksLabel->Active());
    EXPECT_EQ(form.ThanksLabel->Interval(), 100);
    form.show();
    form.activateWindow();
    // Activation is reported by the window system later on, so the label can be checked only after
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(form.ThanksLabel->Active());
    form.OKBtn->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.ThanksLabel->Active());
}

TEST_F(PlayerViewsTest, ClickingTheInfoPictureShowsItLargeUntilAKey) {
    WriteInfoPicture();
    TPlayerAboutForm form;
    bool timerOff = false;
    QSize logoSize;
    // Queued before the click because the click does not return until the large picture is closed.
    // The values are copied out here, as the form may be gone afterwards. An ASSERT in the lambda
    // leaves only the lambda, not the test.
    WhenModal([&] {
        ASSERT_NE(LogoForm, nullptr);
        // With the timer off, the window would stay until a key comes; the key press below is what
        // ends it.
        timerOff = !LogoForm->LogoTimer.Enabled();
        logoSize = LogoForm->size();
        QTest::keyClick(LogoForm, Qt::Key_Space);
    });
    QTest::mouseClick(form.AboutImage, Qt::LeftButton);
    EXPECT_TRUE(timerOff);
    // Four pixels more than the 400 × 300 picture in each direction.
    EXPECT_EQ(logoSize, QSize(404, 304));
    ProcessDeletes();
    EXPECT_EQ(LogoForm, nullptr);
}

TEST(ChooseShowFile, OffersExistingShowFilesOnlyInEitherCase) {
    TempDir dir;
    for (const char* name : {"Urlaub.vsq", "ALT.VSQ", "liesmich.txt"}) {
        dir.write(name, "");
    }
    QFileDialog dialog;
    SetUpShowFileDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vistrel öffnen"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("vsq"));
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.setDirectory(QString::fromStdString(dir.path()));
    dialog.show();
    // The filter names only the lower-case pattern, yet ALT.VSQ must be listed too and
    // liesmich.txt must not.
    EXPECT_EQ(ShownFilters(dialog), QStringList{QStringLiteral("Vistrel-Dateien (*.vsq)")});
    EXPECT_EQ(ListedNames(dialog, {"ALT.VSQ", "Urlaub.vsq"}),
              (QStringList{"ALT.VSQ", "Urlaub.vsq"}));
}

class PlayerWindowsTest : public PlayerViewsTest {
protected:
    // The pause of 100000 is far longer than a test takes, so the show does not move on by itself.
    // EXPECT is used because ASSERT contains a return with a value path that a constructor cannot
    // take.
    PlayerWindowsTest() {
        TVistrel show;
        TPicInfoObject entry;
        entry.FileName = "a.bmp";
        show.Add(entry);
        show.Pause = 100000;
        show.UseBlendings = false;
        EXPECT_TRUE(show.SaveToFile(dir.file("Schau.vsq")));
    }

    // The loader knows just a.bmp, the name in the saved show. It is filled through its own type
    // first, then handed over to the services, which own it from there. Each call makes fresh
    // fakes.
    TShowForm::Services Fakes() const {
        auto loader = std::make_unique<FakePictureLoader>();
        loader->files["a.bmp"] = {};
        TShowForm::Services services;
        services.Loader = std::move(loader);
        services.Music = std::make_unique<FakeMusicPlayer>();
        return services;
    }
};

TEST_F(PlayerWindowsTest, TheStartLogoShowsTheInfoPictureAndClosesAfterTheLogoPause) {
    WriteInfoPicture();
    // Set directly, without a settings file; the fixture's settings member brings the default back
    // at the end.
    LogoPause = 150;
    QtPlayerWindows windows;
    QSize logoSize;
    uint32_t pause = 0;
    bool timerRuns = false;
    WhenModal([&] {
        ASSERT_NE(LogoForm, nullptr);
        logoSize = LogoForm->size();
        pause = LogoForm->LogoTimer.Interval();
        timerRuns = LogoForm->LogoTimer.Running();
        FailIfStillOpenAfterAMinute(LogoForm); // only its timer closes it
    });
    // Blocks until the logo closes, so the checks below see what the queued lambda stored.
    windows.ShowStartLogo();
    EXPECT_EQ(logoSize, QSize(404, 304));
    EXPECT_EQ(pause, 150u);
    EXPECT_TRUE(timerRuns);
}

TEST_F(PlayerWindowsTest, KeyIShowsThePlayersInfoWindowModallyOverTheShow) {
    QtPlayerWindows windows(Fakes());
    windows.CreateShowWindow();
    ASSERT_TRUE(windows.PlayFile(dir.file("Schau.vsq")));
    bool modal = false;
    WhenModal([&] {
        modal = PlayerAboutForm != nullptr && PlayerAboutForm->isModal();
        // A missing form is passed over without a crash; modal then stays false and the check
        // below reports it.
        if (PlayerAboutForm) {
            PlayerAboutForm->OKBtn->click();
        }
    });
    // Returns only after the info window was closed by the queued click. The form is destroyed by
    // then, which the null pointer shows.
    windows.ShowWindow()->Controller().FormKeyPress('I');
    EXPECT_TRUE(modal);
    EXPECT_EQ(PlayerAboutForm, nullptr);
}

TEST_F(PlayerWindowsTest, KeyPOpensTheDelayDialogMadeWhenFirstAskedFor) {
    QtPlayerWindows windows(Fakes());
    windows.CreateShowWindow();
    ASSERT_TRUE(windows.PlayFile(dir.file("Schau.vsq")));
    EXPECT_EQ(SpeedChgForm, nullptr); // not made before the first picture
    std::vector<TSpeedChgForm*> shown;
    // The same key twice: the first press makes the dialog, the second must find the same object.
    // Cancel closes it without destroying it.
    for (int press = 0; press < 2; ++press) {
        WhenModal([&] {
            shown.push_back(SpeedChgForm);
            if (SpeedChgForm != nullptr) {
                EXPECT_TRUE(SpeedChgForm->isModal());
                // The dialog takes over the pause of the loaded show, the 100000 saved by the
                // fixture.
                EXPECT_EQ(SpeedChgForm->PauseEdit->value(), 100000);
                SpeedChgForm->CancelBtn->click();
            }
        });
        windows.ShowWindow()->Controller().FormKeyPress('P');
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], nullptr);
    EXPECT_EQ(shown[1], shown[0]); // made once, then used again
}

TEST_F(PlayerWindowsTest, TheMessageLoopEndsWhenTheWindowIsGone) {
    QtPlayerWindows windows(Fakes());
    windows.CreateShowWindow();
    ASSERT_TRUE(windows.PlayFile(dir.file("Schau.vsq")));
    // RunMessageLoop blocks, so the key has to be queued beforehand. After 50 ms it arrives within
    // the running loop, closes the window and so ends the loop.
    QTimer::singleShot(50, qApp, [&] { QTest::keyClick(windows.ShowWindow(), Qt::Key_Escape); });
    EXPECT_EQ(windows.RunMessageLoop(), PlayerExitOK);
    EXPECT_EQ(windows.ShowWindow(), nullptr);
}

// The first show loads, so the code 1 can only come from the second one, which is opened while the
// loop is already running.
TEST_F(PlayerWindowsTest, AShowChosenAfterExitThatDoesNotLoadEndsTheLoopWithCode1) {
    QtPlayerWindows windows(Fakes());
    windows.CreateShowWindow();
    ASSERT_TRUE(windows.PlayFile(dir.file("Schau.vsq")));
    const std::string broken = dir.write("Kaputt.vsq", "Dies ist keine Schau.");
    QTimer::singleShot(50, qApp, [&] { windows.Commands()->OpenNextShow(broken); });
    EXPECT_EQ(windows.RunMessageLoop(), PlayerExitNoShow);
    EXPECT_EQ(windows.ShowWindow(), nullptr);
}

TEST_F(PlayerWindowsTest, AFileThatDoesNotLoadClosesTheWindow) {
    QtPlayerWindows windows(Fakes());
    windows.CreateShowWindow();
    EXPECT_FALSE(windows.PlayFile(dir.write("Kaputt.vsq", "Dies ist keine Schau.")));
    // No message loop runs in this test, so the closed window would still wait for its deletion
    // and ShowWindow would not be null yet.
    ProcessDeletes();
    EXPECT_EQ(windows.ShowWindow(), nullptr);
}

} // namespace
} // namespace vistrel::testing
