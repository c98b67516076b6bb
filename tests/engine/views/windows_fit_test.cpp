// The engine's windows show their texts whole with this desktop's fonts, at the default
// size and at a larger one.
#include "engine/views/comments_box_form.h"
#include "engine/views/logo_form.h"
#include "engine/views/show_form.h"
#include "engine/views/speed_chg_form.h"

#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "engine/show/delay_text.h"
#include "platform/graphics/bitmap.h"
#include "tests/engine/fake_picture_loader.h"
#include "tests/engine/show_test_fixture.h"
#include "tests/support/window_fit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace vistrel::testing {
namespace {

// A show of one picture with a long path, with and without the info button.
TEST(WindowsFit, TheShowWindowWithItsNavigationBar) {
    // The whole check runs inside the callback given to WithDesktopFonts. An ASSERT that fails in
    // here leaves only this callback, which is why it has to return void.
    WithDesktopFonts([] {
        for (const bool infoButton : {true, false}) {
            DefaultSettings settings;
            DontShowInfoBtn = !infoButton;
            TVistrel show;
            TPicInfoObject entry;
            entry.FileName = "/ein/langer/Ordner/mit/vielen/Teilen/und/einem/Bild/darin.bmp";
            show.Add(entry);
            show.Pause = 100000;
            auto loader = std::make_unique<FakePictureLoader>();
            // The plain pointer is taken before the unique_ptr is moved away. Moving changes the
            // owner and not the address, so it stays usable for as long as that owner keeps the
            // loader.
            FakePictureLoader* files = loader.get();
            files->files[entry.FileName] = {};
            TShowForm::Services services;
            services.Loader = std::move(loader);
            services.Music = std::make_unique<FakeMusicPlayer>();
            TShowForm form(std::move(services));
            // The form lives on the stack. With this attribute left on, Qt would delete it on
            // close, and the end of the scope would destroy it a second time.
            form.setAttribute(Qt::WA_DeleteOnClose, false);
            form.StartShow(&show, true);
            form.show();
            // Events are processed until the fake has recorded one load, so the window is measured
            // with the show under way and not before its first picture was asked for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return files->loads.size() == 1; }));
            EXPECT_TRUE(WindowFits(form)) << "info button " << infoButton;
        }
    });
}

TEST(WindowsFit, TheDelayDialogShowsItsCaptionAndTheSecondsApart) {
    WithDesktopFonts([] {
        TSpeedChgForm dialog;
        const QLabel* caption = nullptr;
        // The caption is looked up by its wording among the child labels, so a changed text has to
        // be changed here too, or the ASSERT below stops the test.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Pause zwischen den Bildern:")) {
                caption = label;
            }
        }
        ASSERT_NE(caption, nullptr);
        for (const int32_t pause : {4000, TSpeedChgForm::MaxPause}) {
            // No events are processed between setting the value and reading the label, so the
            // dialog has to update the seconds directly when the value changes.
            dialog.PauseEdit->setValue(pause);
            EXPECT_EQ(dialog.SecondsLabel->text().toStdString(), DelaySecondsText(pause));
            EXPECT_TRUE(WindowFits(dialog)) << pause;
        }
        // On the caption's line, after it.
        EXPECT_EQ(dialog.SecondsLabel->y(), caption->y());
        // Measured from the caption's text and not from its widget's width: a caption at x = 10
        // whose text is 150 wide needs the seconds at 161 or more.
        EXPECT_GT(dialog.SecondsLabel->x(),
                  caption->x() + caption->fontMetrics().horizontalAdvance(caption->text()));
    });
}

TEST(WindowsFit, TheCommentsBox) {
    WithDesktopFonts([] {
        TCommentsBoxForm box(nullptr);
        box.CommentsMemo->setPlainText(QStringLiteral("Ein Kommentar zum Bild"));
        EXPECT_TRUE(WindowFits(box));
    });
}

TEST(WindowsFit, TheLogoWindow) {
    DefaultSettings settings;
    LogoPause = 0; // closed by the check below
    auto* logo = new TLogoForm;
    ::testing::AssertionResult fits = ::testing::AssertionFailure() << "never shown";
    // The timer fires only when events are processed, so ShowLogo has to do that before it
    // returns. If the callback is not run by then, the result keeps its initial failure and the
    // test reports it.
    QTimer::singleShot(0, logo, [&] {
        fits = WindowFits(*logo);
        logo->close();
    });
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(120, 90);
    logo->ShowLogo(picture);
    EXPECT_TRUE(fits);
}

} // namespace
} // namespace vistrel::testing
