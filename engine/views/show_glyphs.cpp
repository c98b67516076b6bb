/*
 * Paints the button icons from simple shapes in a 16 x 16 grid, so no image files are needed.
 * ShowGlyphIcon wraps the drawing of one glyph in a function and hands it to DrawnGlyphIcon, which
 * supplies the pixmap and the antialiased painter for other callers' drawings too.
 */
#include "engine/views/show_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace vistrel {

namespace {

// The tip lies at right, halfway down. It points left when right is the smaller value: Previous
// passes 13 and 5, Start 4 and 13.
void Triangle(QPainter& p, qreal left, qreal right) {
    p.drawPolygon(QPolygonF({QPointF(left, 3), QPointF(right, 8), QPointF(left, 13)}));
}

void Draw(QPainter& p, ShowGlyph glyph) {
    const QColor ink(0x20, 0x20, 0x20);
    // The default is a dark fill without outline; glyphs drawn with lines set their own pen below.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (glyph) {
    case ShowGlyph::Previous:
        p.drawRect(QRectF(3, 3, 2, 10));
        Triangle(p, 13, 5);
        break;
    case ShowGlyph::Start:
        Triangle(p, 4, 13);
        break;
    case ShowGlyph::Pause:
        p.drawRect(QRectF(4, 3, 3, 10));
        p.drawRect(QRectF(9, 3, 3, 10));
        break;
    case ShowGlyph::Next:
        Triangle(p, 3, 11);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case ShowGlyph::Comments: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.5, 2.5, 13, 8), 2, 2);
        bubble.moveTo(4, 10.5);
        bubble.lineTo(4, 14);
        bubble.lineTo(8, 10.5);
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, 1));
        // simplified() merges the rounded box and its tail into one outline; otherwise the border
        // between them would be drawn across the bubble.
        p.drawPath(bubble.simplified());
        p.drawLine(QPointF(4, 5.5), QPointF(12, 5.5));
        p.drawLine(QPointF(4, 7.5), QPointF(10, 7.5));
        break;
    }
    case ShowGlyph::Delay:
        p.setBrush(Qt::white);
        p.setPen(QPen(ink, 1.2));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        break;
    case ShowGlyph::Exit:
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case ShowGlyph::Music:
        p.drawEllipse(QRectF(2, 10, 5, 4));
        p.drawEllipse(QRectF(9, 9, 5, 4));
        p.drawRect(QRectF(6, 3, 1.5, 9));
        p.drawRect(QRectF(12.5, 2, 1.5, 9));
        p.drawPolygon(
            QPolygonF({QPointF(6, 3), QPointF(14, 1.5), QPointF(14, 4), QPointF(6, 5.5)}));
        break;
    case ShowGlyph::Info:
        p.setBrush(QColor(0x20, 0x40, 0xA0));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7, 3.5, 2, 2));
        p.drawRect(QRectF(7, 6.5, 2, 6));
        break;
    }
}

} // namespace

QIcon DrawnGlyphIcon(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon; a pixmap
        // should not be copied while it is being painted on.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    return QIcon(pixmap);
}

QIcon ShowGlyphIcon(ShowGlyph glyph) {
    return DrawnGlyphIcon([glyph](QPainter& p) { Draw(p, glyph); });
}

} // namespace vistrel
