#include "engine/views/blend_screen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cstdint>

#include "engine/pictures/scaling/worker_pool.h"

namespace vistrel {

namespace {

// From this many pixels on a copy is split among the scaling workers: the first picture's
// copy writes a whole screen of memory not touched before.
constexpr int64_t ParallelPixels = 1 << 18;

// The picture's rows into the screen image's 32-bit pixels: 32-bit rows as they are, 24-bit
// rows (B, G, R bytes, as bitmaps have them) widened.
void CopyRows(const QImage& picture, const QRect& from, QImage& screen, QPoint to) {
    const bool wide = picture.format() == QImage::Format_RGB32;
    const int sourceBytes = wide ? 4 : 3;
    // Taken here, on the calling thread: bits() detaches a shared image.
    const uchar* source =
        picture.constBits() + from.top() * picture.bytesPerLine() + from.left() * sourceBytes;
    uchar* target = screen.bits() + to.y() * screen.bytesPerLine() + to.x() * 4;
    const qsizetype sourceStride = picture.bytesPerLine();
    const qsizetype targetStride = screen.bytesPerLine();
    const int width = from.width();
    const int height = from.height();
    const auto rows = [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uchar* s = source + y * sourceStride;
            uchar* d = target + y * targetStride;
            auto* pixels = reinterpret_cast<QRgb*>(d);
            if (wide) {
                // The bitmap's fourth byte is 0; the screen's format wants it opaque.
                const auto* words = reinterpret_cast<const QRgb*>(s);
                for (int x = 0; x < width; ++x) {
                    pixels[x] = words[x] | 0xFF000000u;
                }
                continue;
            }
            for (int x = 0; x < width; ++x, s += 3) {
                pixels[x] = qRgb(s[2], s[1], s[0]);
            }
        }
    };
    if (int64_t(width) * height < ParallelPixels) {
        rows(0, height);
        return;
    }
    TWorkerPool& workers = ScalingWorkers();
    const unsigned parts = workers.Threads() + 1;
    workers.Run(parts, [&](unsigned part) {
        rows(static_cast<int>(int64_t(height) * part / parts),
             static_cast<int>(int64_t(height) * (part + 1) / parts));
    });
}

} // namespace

BlendScreen::BlendScreen(QWidget* parent) : QWidget(parent) {
    // The held image paints every pixel it covers; Qt need not clear beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void BlendScreen::Cover(const QRect& area) {
    const QRect needed = rect().united(area).united(screen_.rect());
    const QSize wanted(needed.right() + 1, needed.bottom() + 1);
    if (screen_.size() == wanted) {
        return;
    }
    QImage grown(wanted, QImage::Format_RGB32);
    QPainter p(&grown);
    // The background only where neither the old image nor the copy that follows will be.
    const QRegion uncovered = QRegion(grown.rect()).subtracted(screen_.rect()).subtracted(area);
    for (const QRect& r : uncovered) {
        p.fillRect(r, palette().color(backgroundRole()));
    }
    if (!screen_.isNull()) {
        p.drawImage(0, 0, screen_);
    }
    p.end();
    screen_ = std::move(grown);
}

void BlendScreen::CopyFrom(const QImage& picture, const QRect& source, QPoint dest) {
    // Clip to the picture and to non-negative screen positions, keeping both in step.
    QRect from = source.intersected(picture.rect());
    QRect to(dest + (from.topLeft() - source.topLeft()), from.size());
    const QRect onScreen =
        to.intersected(QRect(0, 0, std::max(to.right() + 1, 0), std::max(to.bottom() + 1, 0)));
    from = QRect(from.topLeft() + (onScreen.topLeft() - to.topLeft()), onScreen.size());
    to = onScreen;
    if (to.isEmpty()) {
        return;
    }
    Cover(to);
    const QImage::Format format = picture.format();
    if ((format == QImage::Format_BGR888 || format == QImage::Format_RGB32) &&
        screen_.format() == QImage::Format_RGB32) {
        CopyRows(picture, from, screen_, to.topLeft());
    } else {
        QPainter p(&screen_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to.topLeft(), picture, from);
    }
    repaint(to);
}

void BlendScreen::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect area = event->rect();
    const QRect held = area.intersected(screen_.rect());
    if (!held.isEmpty()) {
        p.drawImage(held.topLeft(), screen_, held);
    }
    // Whatever the held image does not cover shows the background.
    const QRegion rest = QRegion(area).subtracted(QRegion(screen_.rect()));
    for (const QRect& r : rest) {
        p.fillRect(r, palette().color(backgroundRole()));
    }
}

void BlendScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize kept = screen_.size().boundedTo(size());
    if (kept != screen_.size()) {
        screen_ = screen_.copy(QRect(QPoint(0, 0), kept));
    }
}

void ScreenBlitTarget::CopyRect(const TRect& source, TPoint dest) {
    screen_.CopyFrom(picture_, QRect(source.Left, source.Top, source.Width(), source.Height()),
                     QPoint(dest.X, dest.Y));
}

} // namespace vistrel
