// A window whose backing store was sized and made present before it was first shown still
// gets every pixel of its first paint.
#include "platform/qt/backing_store_pages.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

constexpr QRgb Colour = 0xFF0A78C8;

class SolidWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(Colour)); }
};

TEST(BackingStorePages, TheFirstPaintStillCoversTheWholeWindow) {
    SolidWindow window;
    window.setGeometry(40, 30, 320, 200);
    BackingStorePages pages;
    pages.Prepare(window); // no native window yet: nothing to prepare
    window.winId();        // makes the native window, and with it the backing store
    pages.Prepare(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    // The offscreen screen shows what the window's backing store holds.
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    ASSERT_EQ(shown.size(), QSize(320, 200));
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            wrong += (shown.pixel(x, y) | 0xFF000000) != Colour;
        }
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace vistrel
