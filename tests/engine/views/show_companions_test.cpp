// The delay dialog and the logo window, offscreen: texts, keys and sizes.
#include "engine/views/logo_form.h"
#include "engine/views/speed_chg_form.h"

#include "engine/document/document.h"
#include "engine/settings/settings.h"
#include "engine/show/delay_text.h"
#include "engine/views/image_control.h"
#include "platform/graphics/bitmap.h"
#include "tests/support/modal_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vistrel {
namespace {

using testing::FailIfStillOpenAfterAMinute;
using testing::WhenShown;

TEST(DelaySecondsText, OneDecimalWithTheGermanComma) {
    struct TextCase {
        int64_t ms;
        const char* text;
    };
    // The edges of rounding to one decimal: 1 ms becomes 0,0, the tie 1,25 goes down to 1,2, and
    // 999999,999 s carries over to 1000000,0.
    for (const TextCase c : {TextCase{500, "(0,5s)"},
                             {5000, "(5,0s)"},
                             {1, "(0,0s)"},
                             {1250, "(1,2s)"},
                             {999999999, "(1000000,0s)"}}) {
        EXPECT_EQ(DelaySecondsText(c.ms), c.text) << c.ms;
    }
}

// Runs act inside the modal dialog once it shows, then Execute returns.
int ExecuteWith(TSpeedChgForm& dialog, TVistrel& show, std::function<void()> act) {
    // Execute blocks until the dialog closes, so act has to be scheduled beforehand. If act leaves
    // the dialog open, reject ends it and the test can't hang.
    WhenShown(&dialog, [&dialog, act] {
        act();
        if (dialog.isVisible()) {
            dialog.reject();
        }
    });
    return dialog.Execute(show);
}

void Type(QSpinBox* edit, const char* text) {
    // The typed digits replace the selected old value instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

TEST(SpeedChgForm, ShowsTheDelayInSecondsAndStoresItOnEnter) {
    TSpeedChgForm dialog;
    // Constructing a dialog is enough to enter it in the global pointer.
    EXPECT_EQ(SpeedChgForm, &dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Geschwindigkeit"));
    EXPECT_EQ(dialog.PauseEdit->minimum(), 1);
    EXPECT_EQ(dialog.PauseEdit->maximum(), 999999999);
    EXPECT_EQ(dialog.PauseEdit->singleStep(), 500);
    EXPECT_EQ(dialog.OKBtn->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog.CancelBtn->text(), QStringLiteral("&Abbrechen"));

    TVistrel show;
    show.Pause = 500;
    QString loaded, typed;
    const int result = ExecuteWith(dialog, show, [&] {
        // Both label texts are read while the dialog is open: the first shows the delay loaded
        // from the show, the second proves that the label follows typing before Enter is pressed.
        loaded = dialog.SecondsLabel->text();
        Type(dialog.PauseEdit, "7500");
        typed = dialog.SecondsLabel->text();
        QTest::keyClick(dialog.PauseEdit, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(loaded, QStringLiteral("(0,5s)"));
    EXPECT_EQ(typed, QStringLiteral("(7,5s)"));
    EXPECT_EQ(show.Pause, 7500);
    EXPECT_FALSE(dialog.isVisible()); // only hidden

    // The arrow adds the increment.
    ExecuteWith(dialog, show, [&] {
        // The same dialog is run again and loads the stored 7500; one step of 500 makes it 8000.
        QTest::keyClick(dialog.PauseEdit, Qt::Key_Up);
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    });
    EXPECT_EQ(show.Pause, 8000);
}

TEST(SpeedChgForm, EscAndCancelKeepTheDelay) {
    TSpeedChgForm dialog;
    TVistrel show;
    show.Pause = 500;
    EXPECT_EQ(ExecuteWith(dialog, show,
                          [&] {
                              Type(dialog.PauseEdit, "700");
                              QTest::keyClick(dialog.PauseEdit, Qt::Key_Escape);
                          }),
              QDialog::Rejected);
    EXPECT_EQ(show.Pause, 500);
    ExecuteWith(dialog, show, [&] {
        Type(dialog.PauseEdit, "700");
        QTest::mouseClick(dialog.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(show.Pause, 500);
}

TEST(SpeedChgForm, ADelayBeyondTheFieldStaysUnlessChanged) {
    TSpeedChgForm dialog;
    TVistrel show;
    // One value above the field's maximum of 999999999 and one below its minimum of 1. The spin
    // box can't hold either, so storing its content on OK would turn 2000000000 into 999999999 and
    // 0 into 1. Untouched, the stored delay has to survive.
    for (const int32_t stored : {2000000000, 0}) {
        show.Pause = stored;
        ExecuteWith(dialog, show, [&] { QTest::mouseClick(dialog.OKBtn, Qt::LeftButton); });
        EXPECT_EQ(show.Pause, stored);
    }
    // Once the user has typed a value, that value replaces even a delay the field couldn't show.
    show.Pause = 2000000000;
    ExecuteWith(dialog, show, [&] {
        Type(dialog.PauseEdit, "3000");
        QTest::keyClick(dialog.PauseEdit, Qt::Key_Enter);
    });
    EXPECT_EQ(show.Pause, 3000);
}

TBitmap Logo(int w, int h) {
    TBitmap bitmap;
    bitmap.SetPixelFormat(pf24bit);
    bitmap.SetSize(w, h);
    return bitmap;
}

TEST(LogoForm, StandsInTheScreenCentreAtThePicturesSizeUntilAKey) {
    RestoreDefaultSettings();
    LogoPause = 0; // never closes by time
    auto* logo = new TLogoForm;
    EXPECT_EQ(LogoForm, logo);
    bool timerRuns = true;
    QSize size;
    QPoint place;
    // The form no longer exists when ShowLogo returns, so everything to be checked is copied into
    // locals while it is open.
    WhenShown(logo, [&] {
        timerRuns = logo->LogoTimer.Running();
        size = logo->size();
        place = logo->pos();
        QTest::keyClick(logo, Qt::Key_A);
    });
    logo->ShowLogo(Logo(100, 80));
    EXPECT_FALSE(timerRuns);
    // The window is 4 pixels larger than the picture in each direction: 100 + 4 and 80 + 4.
    EXPECT_EQ(size, QSize(104, 84));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(place, QPoint((screen.width() - 104) / 2, (screen.height() - 84) / 2));
    EXPECT_EQ(LogoForm, nullptr); // freed itself
}

TEST(LogoForm, ClosesAfterThePauseOrOnAClickAndALargerPictureOverhangsEqually) {
    RestoreDefaultSettings();
    // The pause must be set before the form is created, since the timer already has its interval
    // right after construction.
    LogoPause = 30;
    auto* timed = new TLogoForm;
    EXPECT_EQ(timed->LogoTimer.Interval(), 30u);
    FailIfStillOpenAfterAMinute(timed); // only its timer closes it
    timed->ShowLogo(Logo(20, 20));
    EXPECT_EQ(LogoForm, nullptr);

    LogoPause = 0;
    auto* logo = new TLogoForm;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QPoint place;
    WhenShown(logo, [&] {
        place = logo->pos();
        QTest::mouseClick(logo->LogoImage, Qt::LeftButton);
    });
    logo->ShowLogo(Logo(screen.width() + 100, 30));
    // The window is screen width + 100 + 4 wide, so its left edge is at (width - (width + 104)) /
    // 2 = -52, whatever the screen's size.
    EXPECT_EQ(place.x(), -52);
    EXPECT_EQ(LogoForm, nullptr);
    RestoreDefaultSettings();
}

} // namespace
} // namespace vistrel
