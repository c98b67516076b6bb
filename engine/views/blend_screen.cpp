#include "engine/views/blend_screen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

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
    grown.fill(palette().color(backgroundRole()));
    if (!screen_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, screen_);
    }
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
