// The on-screen target of the transitions: each step is painted at once, input waits.
#include "engine/views/blend_screen.h"

#include "tests/support/fake_tick_clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace vistrel {
namespace {

// Watches a widget's events from outside, noting the rectangle of each paint and counting key
// presses.
class EventLog final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints.push_back(static_cast<QPaintEvent*>(event)->rect());
        } else if (event->type() == QEvent::KeyPress) {
            ++keys;
        }
        // False lets the event go on to the widget, so watching does not change what is painted or
        // handled.
        return false;
    }
    std::vector<QRect> paints;
    int keys = 0;
};

// Neighbouring pixels differ, so a shifted copy shows. Up to 64 x 48 the red and green values stay
// within a byte (63 * 4 = 252, 47 * 5 = 235); in larger pictures they wrap round.
QImage Pattern(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x ^ y) & 255));
        }
    }
    return image;
}

// Brings a picture of one colour onto the screen at once.
void ShowPlain(BlendScreen& screen, QSize size, QColor colour) {
    QImage plain(size, QImage::Format_RGB32);
    plain.fill(colour);
    ScreenBlitTarget target(plain, screen);
    BlendNone(size.width(), size.height(), target);
}

// Renders the widget by its own painting, background included. RGB32 lets the result be compared
// directly with qRgb values and the test pictures.
QImage Shown(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(BlendScreen, EveryStepReachesTheScreenBeforeAnyInputIsHandled) {
    testing::FakeTickClock clock(0, 5);
    BlendScreen screen;
    QPalette pal = screen.palette();
    // Gives the area beyond the picture a known colour for the check at 70,50.
    pal.setColor(QPalette::Window, Qt::black);
    screen.setPalette(pal);
    screen.resize(80, 60);
    screen.show();
    // Waits for the window to be exposed, so that painting reaches it and the first paints are
    // over before the log is installed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    ShowPlain(screen, QSize(64, 48), Qt::red);
    EXPECT_EQ(Shown(screen).pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(Shown(screen).pixel(70, 50), qRgb(0, 0, 0)); // beyond the picture

    EventLog log;
    screen.installEventFilter(&log);
    // Queued before the transition starts, so the key is pending throughout it. Qt owns a posted
    // event and deletes it.
    QCoreApplication::postEvent(&screen,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    const QImage picture = Pattern(64, 48);
    ScreenBlitTarget target(picture, screen);
    Blend(64, 48, target, 6); // 20 passes of columns, then the whole picture

    // Painted during the call, the changed rectangle each time; the key still waits.
    ASSERT_GE(log.paints.size(), 20u);
    // Pass 0 copies columns 0, 20, 40 and 60. A first rectangle one pixel wide means column 0 was
    // painted before the others were added.
    EXPECT_EQ(log.paints.front(), QRect(0, 0, 1, 48));
    // Painting at once must not run the event loop for input, or the key would have arrived in the
    // middle of the effect.
    EXPECT_EQ(log.keys, 0);
    EXPECT_EQ(Shown(screen).copy(0, 0, 64, 48), picture);
    // The stored image may be larger than the picture, so just the picture's part is compared.
    EXPECT_EQ(screen.ScreenImage().copy(0, 0, 64, 48), picture);

    // Now the queue is worked off, which shows that the key was delayed and not lost.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.keys, 1);
    screen.removeEventFilter(&log);
}

TEST(BlendScreen, ASlideShowsTheHalfwayPictureOnTheWay) {
    testing::FakeTickClock clock(0, 5);
    BlendScreen screen;
    screen.resize(40, 31);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ShowPlain(screen, QSize(40, 31), Qt::blue);

    // Step 15 of 30 from the top: the picture's bottom 15 rows stand at the top.
    const QImage picture = Pattern(40, 31);
    BlendPlan plan = MakeBlendPlan(8, 40, 31);
    // Step 15 uncovers (30 * 15) / 30 = 15 rows, taken from row 31 - 15 = 16 of the picture.
    plan.Steps.resize(15);
    // Without this the final copy would replace the halfway state with the finished picture.
    plan.CopyWhole = false;
    ScreenBlitTarget target(picture, screen);
    RunBlendPlan(plan, target);
    const QImage shown = Shown(screen);
    EXPECT_EQ(shown.copy(0, 0, 40, 15), picture.copy(0, 16, 40, 15));
    // Row 20 lies below the 15 rows uncovered so far, so the old blue still stands there.
    EXPECT_EQ(shown.pixel(5, 20), qRgb(0, 0, 255));
}

TEST(BlendScreen, ALargePictureIsNotHeldOnceTheScreenIsSmallerAgain) {
    BlendScreen screen;
    screen.resize(400, 300);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ShowPlain(screen, QSize(400, 300), Qt::red);
    EXPECT_EQ(screen.ScreenImage().size(), QSize(400, 300));

    screen.resize(80, 60);
    // The stored image shrinks with the widget, and the next check shows that the part still
    // visible keeps its pixels.
    EXPECT_EQ(screen.ScreenImage().size(), QSize(80, 60));
    EXPECT_EQ(Shown(screen).pixel(70, 50), qRgb(255, 0, 0));
}

TEST(BlendScreen, APictureInTheOffScreenBitmapsByteOrderArrivesUnchangedSmallOrLarge) {
    // Large copies are split among threads; the last rows and the right edge must arrive.
    // A bitmap's rows are B, G, R bytes (24 bits) or B, G, R and a fourth byte (32 bits).
    for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
        for (const QSize size : {QSize(64, 48), QSize(801, 403)}) {
            const QImage picture = Pattern(size.width(), size.height()).convertToFormat(format);
            BlendScreen screen;
            screen.resize(size);
            ScreenBlitTarget target(picture, screen);
            BlendNone(size.width(), size.height(), target);
            EXPECT_EQ(screen.ScreenImage().copy(QRect(QPoint(0, 0), size)),
                      picture.convertToFormat(QImage::Format_RGB32))
                << format << " " << size.width() << "x" << size.height();
        }
    }
}

} // namespace
} // namespace vistrel
