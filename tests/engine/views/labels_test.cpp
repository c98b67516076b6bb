// The label widgets, rendered offscreen: outline, embossing, underline, shortening, the
// marquee and blinking on the fake timer, and plain text everywhere.
#include "engine/views/blink_label.h"
#include "engine/views/border_label.h"
#include "engine/views/file_label.h"
#include "engine/views/scroll_label.h"
#include "engine/views/url_label.h"

#include "tests/support/fake_timer.h"
#include "tests/support/recording_shell.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace vistrel {
namespace {

using testing::FakeTimer;

// Without antialiasing each glyph pixel has exactly the text colour, which lets the tests compare
// and count colours without a tolerance. The size is in pixels, so it doesn't depend on the
// screen's resolution.
QFont CrispFont(int pixels) {
    QFont f("Liberation Sans");
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void SetColours(QWidget& w, QColor text, QColor background) {
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Window, background);
    w.setPalette(pal);
    // A child widget doesn't paint its Window colour by itself; with this set, the grabbed image
    // has a known background.
    w.setAutoFillBackground(true);
}

// RGB32 pixels read back with full alpha, so they compare equal to qRgb values.
QImage Shown(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

long Count(const QImage& image, QRgb colour) {
    long n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// The columns in which some pixel differs from the background.
std::pair<int, int> InkColumns(const QImage& image, QRgb background) {
    // An image with no ink returns {width, -1}, so first is greater than last.
    int first = image.width(), last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kNavy = qRgb(0, 0, 128);

TEST(BorderLabel, WhiteTextWithANavyOutline) {
    TBorderLabel label;
    EXPECT_EQ(label.BorderColor(), clWhite);
    label.setFont(CrispFont(30));
    SetColours(label, Qt::white, Qt::black);
    label.SetBorderColor(clNavy);
    label.setText("HI");
    label.adjustSize();
    const QImage image = Shown(label);

    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    // Comparing the whole set also rules out blended shades between text, outline and background.
    EXPECT_EQ(colours, (std::set<QRgb>{kBlack, kNavy, kWhite}));
    // Each run of white text has navy on its left and its right, inside the label.
    int rows = 0;
    // The break leaves a row after its leftmost white run, so one run is measured per row. In a
    // row through HI that is the left stem of the H, or its crossbar.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kWhite) {
                continue;
            }
            // These two assertions also guard the reads at x - 1 and end + 1, which would
            // otherwise leave the image.
            ASSERT_GT(x, 0);
            EXPECT_EQ(image.pixel(x - 1, y), kNavy) << x << "," << y;
            int end = x;
            while (end + 1 < image.width() && image.pixel(end + 1, y) == kWhite) {
                ++end;
            }
            ASSERT_LT(end + 1, image.width());
            EXPECT_EQ(image.pixel(end + 1, y), kNavy) << end + 1 << "," << y;
            ++rows;
            break;
        }
    }
    // Without a minimum number of rows the loop would pass on a label that shows no white at all.
    EXPECT_GT(rows, 10);
}

TEST(BorderLabel, DisabledDrawsEmbossedTextInsteadOfTheOutline) {
    TBorderLabel label;
    label.setFont(CrispFont(30));
    SetColours(label, Qt::white, Qt::black);
    QPalette pal = label.palette();
    pal.setColor(QPalette::Dark, QColor(128, 128, 128));
    // One step away from pure white, so the embossing's light edge can be told from the white text
    // colour, which must not appear at all when disabled.
    pal.setColor(QPalette::Light, QColor(255, 255, 254));
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    label.setPalette(pal);
    label.SetBorderColor(clNavy);
    label.setText("H");
    label.adjustSize();
    label.setEnabled(false);
    const QImage image = Shown(label);
    EXPECT_GT(Count(image, qRgb(128, 128, 128)), 0);
    EXPECT_GT(Count(image, qRgb(255, 255, 254)), 0);
    EXPECT_GT(Count(image, qRgb(192, 192, 192)), 0);
    EXPECT_EQ(Count(image, kNavy), 0);
    EXPECT_EQ(Count(image, kWhite), 0);
}

TEST(URLLabel, UnderlinedMaroonHandAndOpensItsAddressOnClick) {
    // The address opened by a click arrives in shell.opened, where the test reads it.
    testing::RecordingShell shell;
    TURL url;
    EXPECT_TRUE(url.font().underline());
    EXPECT_EQ(url.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(url.palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // Setting a font replaces the label's own one together with its underline, so the underline
    // has to be switched on again.
    url.setFont([&] {
        QFont f = CrispFont(20);
        f.setUnderline(true);
        return f;
    }());
    QPalette pal = url.palette();
    pal.setColor(QPalette::Window, Qt::white);
    url.setPalette(pal);
    url.setAutoFillBackground(true);
    url.setText("www.velm-software.example");
    url.SetURL("https://www.velm-software.example/");
    url.adjustSize();

    // The underline: one row of maroon across nearly the whole text.
    const QImage image = Shown(url);
    const auto [first, last] = InkColumns(image, kWhite);
    int longest = 0;
    // The run counter falls back to 0 at every other colour and at each new row, so longest is the
    // longest unbroken stretch of maroon in a single row. Letters break such a stretch, an
    // underline doesn't: with ink from column 2 to 202 it must reach 200 * 9 / 10 = 180 pixels.
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == qRgb(128, 0, 0) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, (last - first) * 9 / 10);

    url.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&url));
    QTest::mouseClick(&url, Qt::LeftButton);
    EXPECT_EQ(shell.opened, std::vector<std::string>{"https://www.velm-software.example/"});
    // Pressed on the label but released elsewhere: no click.
    QTest::mousePress(&url, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(&url, Qt::LeftButton, {}, QPoint(url.width() + 50, 2));
    EXPECT_EQ(shell.opened.size(), 1u);
}

TEST(FileLabel, ShortensOnResizeAndShowsNamesAsPlainText) {
    TFileLabel label;
    EXPECT_EQ(label.Separator(), "/");
    EXPECT_EQ(label.Direction(), drFromLeft);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    label.setFont(CrispFont(16));
    SetColours(label, Qt::black, Qt::white);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const std::string name = "/home/anna/Bilder/Urlaub/Strand <b>&amp; Meer.jpg";
    label.SetFileName(name);
    label.resize(1000, 24);
    label.show(); // a hidden widget hears of its new size only when shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    EXPECT_EQ(label.text().toStdString(), name);

    // Rendered literally (with its brackets) at the right edge.
    const QFontMetrics metrics(label.font());
    const QImage wide = Shown(label);
    const auto [first, last] = InkColumns(wide, kWhite);
    // Right-aligned text may start no further left than its own width from the right edge at 1000,
    // with four pixels of slack.
    EXPECT_GT(first, 1000 - metrics.horizontalAdvance(QString::fromStdString(name)) - 4);
    EXPECT_GE(last, 1000 - 4);

    // Just wide enough for this shortened form, so the full path no longer fits and the leading
    // folders give way to the dots.
    const int narrow = metrics.horizontalAdvance(".../Urlaub/Strand <b>&amp; Meer.jpg") + 2;
    label.resize(narrow, 24);
    EXPECT_EQ(label.text().toStdString(), ".../Urlaub/Strand <b>&amp; Meer.jpg");
    // Changing the direction shortens again at once, without a resize. Now the start of the path
    // stays and the folders next to the file name are dropped.
    label.SetDirection(drFromRight);
    EXPECT_TRUE(label.text().startsWith("/home/"));
    EXPECT_TRUE(label.text().endsWith("/.../Strand <b>&amp; Meer.jpg"));
    EXPECT_LE(metrics.horizontalAdvance(label.text()), narrow);
    // The full name comes back when there is room, so the label must keep it apart from the
    // shortened text it shows.
    label.resize(1000, 24);
    EXPECT_EQ(label.text().toStdString(), name);
    EXPECT_EQ(label.FileName(), name);
    // A minimum width of 0 lets a layout make the label narrower than its text, which the
    // shortening relies on.
    EXPECT_EQ(label.minimumSizeHint().width(), 0);
}

TEST(ScrollLabel, MarqueeOnTheFakeTimer) {
    auto owned = std::make_unique<FakeTimer>();
    // The reference is taken before the timer moves into the label. The label owns it from then
    // on, so the reference is good only as long as the label lives.
    FakeTimer& timer = *owned;
    TScrollLabel label(nullptr, std::move(owned));
    EXPECT_FALSE(label.Active());
    EXPECT_EQ(label.Interval(), 100);
    label.setFont(CrispFont(16));
    SetColours(label, Qt::black, Qt::white);
    label.resize(200, 24);
    label.SetCaption("abc <i>x</i>");
    EXPECT_EQ(label.text(), "abc <i>x</i>");
    const auto full = InkColumns(Shown(label), kWhite);
    label.SetActive(true);
    // Two ticks of 100 ms. The text after the second starts at the second character, so tick n
    // shows the caption from its nth character on, and Caption itself doesn't change.
    timer.Advance(200);
    EXPECT_EQ(label.text(), "bc <i>x</i>");
    EXPECT_EQ(label.Caption(), "abc <i>x</i>");
    timer.Advance(1000); // ten more: the twelfth and last character
    EXPECT_EQ(label.text(), ">");
    const auto tail = InkColumns(Shown(label), kWhite);
    // The drawn ink must shrink along with the text property: one character takes less than a
    // fifth of the full caption's width.
    EXPECT_LT(tail.second - tail.first, (full.second - full.first) / 5);
    label.SetActive(false);
    timer.Advance(1000);
    EXPECT_EQ(label.text(), ">");
}

TEST(BlinkLabel, BlinksOnTheFakeTimer) {
    QWidget window;
    SetColours(window, Qt::black, Qt::white);
    window.resize(120, 40);
    auto owned = std::make_unique<FakeTimer>();
    FakeTimer& timer = *owned;
    // The label is a child of window but lives on the stack. Declared after window, it is
    // destroyed first and leaves its parent in time; in the other order the parent would delete it
    // as well.
    TBlinkLabel label(&window, std::move(owned));
    label.setFont(CrispFont(20));
    QPalette pal = label.palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(pal);
    label.setText("Achtung:");
    label.adjustSize();
    label.SetInterval(500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QRgb red = qRgb(255, 0, 0);
    // The ink is counted in the window, not in the label, because the blinking hides the whole
    // label and the window then shows its plain background there.
    EXPECT_GT(Count(Shown(window), red), 0);
    timer.Advance(500);
    EXPECT_TRUE(label.isHidden());
    EXPECT_EQ(Count(Shown(window), red), 0);
    // The two phases differ in length: shown for the full 500 ms, hidden for 166 ms, which is 500
    // / 3 rounded down. At 165 ms the label is still hidden, one millisecond later it is back.
    timer.Advance(165);
    EXPECT_TRUE(label.isHidden());
    timer.Advance(1);
    EXPECT_TRUE(label.isVisible());
    EXPECT_GT(Count(Shown(window), red), 0);
}

// No timer is passed in here, so the labels have to bring their own. Just the settings are read
// back; no time passes.
TEST(BlinkLabel, QtTimersByDefault) {
    TBlinkLabel blink;
    EXPECT_TRUE(blink.Blink());
    EXPECT_EQ(blink.Interval(), 1000);
    TScrollLabel scroll;
    scroll.SetActive(true);
    scroll.SetInterval(250);
    EXPECT_TRUE(scroll.Active());
    EXPECT_EQ(scroll.Interval(), 250);
}

} // namespace
} // namespace vistrel
