#include "engine/views/blend_screen.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vistrel {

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
    {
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

void ScreenBlitTarget::CopyRect(const TRect& source, TPoint dest) {
    screen_.CopyFrom(picture_, QRect(source.Left, source.Top, source.Width(), source.Height()),
                     QPoint(dest.X, dest.Y));
}

} // namespace vistrel
