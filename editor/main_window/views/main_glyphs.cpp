/*
 * Paints each tool button glyph with QPainter calls on a 16 x 16 grid. MainGlyphIcon hands
 * DrawnGlyphIcon a callback, which runs Draw for the one glyph it holds. Draw picks the shapes by
 * case and shares Sheet, Picture and Plus between them. Later shapes cover earlier ones, so the
 * order of the calls is part of each drawing. Pen and brush carry over from one call to the next,
 * so each step has to set what it needs.
 */
#include "editor/main_window/views/main_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "engine/views/show_glyphs.h"

namespace vistrel {

namespace {

const QColor Ink(0x20, 0x20, 0x20);

// A sheet with a folded corner.
void Sheet(QPainter& p, const QColor& fill) {
    p.setPen(QPen(Ink, 1));
    p.setBrush(fill);
    p.drawPolygon(QPolygonF({QPointF(3.5, 1.5), QPointF(10.5, 1.5), QPointF(13.5, 4.5),
                             QPointF(13.5, 14.5), QPointF(3.5, 14.5)}));
    // The outline above cuts the corner from (10.5, 1.5) to (13.5, 4.5); these two strokes add the
    // flap's inner edges.
    p.drawPolyline(QPolygonF({QPointF(10.5, 1.5), QPointF(10.5, 4.5), QPointF(13.5, 4.5)}));
}

// A small landscape picture: sky, sun and a hill.
void Picture(QPainter& p, const QRectF& r) {
    // Leaves the painter without a pen and with the hill's green brush, so a caller that draws
    // outlines afterwards must set both again.
    p.setPen(QPen(Ink, 1));
    p.setBrush(QColor(0x7c, 0xb8, 0xf0));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xc0, 0x20));
    // Both radii come from the height, which keeps the sun round in a wide frame. For the 10 x 8
    // frame at (1.5, 4.5) the centre is (4.5, 7.3) and the radius 1.44.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.35),
                  r.height() * 0.18, r.height() * 0.18);
    p.setBrush(QColor(0x3a, 0x9a, 0x40));
    p.drawPolygon(QPolygonF({QPointF(r.left() + 0.5, r.bottom() - 0.5),
                             QPointF(r.left() + r.width() * 0.55, r.top() + r.height() * 0.45),
                             QPointF(r.right() - 0.5, r.bottom() - 0.5)}));
}

void Plus(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(QPen(colour, 2));
    p.drawLine(c - QPointF(3, 0), c + QPointF(3, 0));
    p.drawLine(c - QPointF(0, 3), c + QPointF(0, 3));
}

// There is no default case: a value without a case of its own draws nothing.
void Draw(QPainter& p, MainGlyph glyph) {
    switch (glyph) {
    case MainGlyph::NewShow:
        Sheet(p, Qt::white);
        break;
    case MainGlyph::OpenShow:
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0xe8, 0xc0, 0x50));
        p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5.5),
                                 QPointF(13.5, 5.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
        // The front flap goes over the back and shares its bottom edge, from 1.5 to 13.5; its top
        // is shifted 2 to the right, which makes the folder look open.
        p.setBrush(QColor(0xf8, 0xdc, 0x80));
        p.drawPolygon(QPolygonF(
            {QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
        break;
    case MainGlyph::SaveShow:
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x40, 0x60, 0xb0));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0xd0, 0xd0, 0xd0));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case MainGlyph::ShowSettings:
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0xa0, 0xa0, 0xa0));
        p.drawEllipse(QRectF(3.5, 3.5, 9, 9));
        // Eight teeth, 45 degrees apart. Each is drawn around the origin from y -7.5 to -4.5, so
        // its foot meets the rim of the body, whose radius is 4.5. Save and restore keep the shift
        // to (8, 8) and the turn from adding up over the rounds.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(45.0 * i);
            p.drawRect(QRectF(-1, -7.5, 2, 3));
            p.restore();
        }
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    case MainGlyph::AddPictures:
        Picture(p, QRectF(1.5, 4.5, 10, 8));
        Plus(p, QPointF(12.5, 3.5), QColor(0x18, 0xa0, 0x30));
        break;
    case MainGlyph::RemovePictures:
        Picture(p, QRectF(1.5, 4.5, 10, 8));
        p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2));
        p.drawLine(QPointF(9.5, 3.5), QPointF(15.5, 3.5));
        break;
    case MainGlyph::SortMode:
        p.setPen(QPen(Ink, 1));
        for (int row = 0; row < 3; ++row) {
            // The lines lie at y 3.5, 7.5 and 11.5 and end at x 8.5, 10.5 and 12.5. The arrow
            // drawn next covers the end of the lowest one.
            p.drawLine(QPointF(1.5, 3.5 + 4 * row), QPointF(8.5 + 2 * row, 3.5 + 4 * row));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRect(QRectF(12, 2, 1.5, 9));
        p.drawPolygon(QPolygonF({QPointF(9.5, 10), QPointF(15.5, 10), QPointF(12.75, 14.5)}));
        break;
    case MainGlyph::StartShow:
        Picture(p, QRectF(0.5, 2.5, 12, 10));
        // Picture has switched the pen off, so the triangle would have no outline without this.
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x20, 0xa0, 0x30));
        p.drawPolygon(QPolygonF({QPointF(9.5, 8.5), QPointF(15.5, 11.5), QPointF(9.5, 14.5)}));
        break;
    case MainGlyph::CDWizard: {
        p.setPen(QPen(Ink, 1));
        QRadialGradient shine(QPointF(8, 8), 7);
        shine.setColorAt(0, QColor(0xe0, 0xe8, 0xff));
        shine.setColorAt(1, QColor(0xb0, 0xb8, 0xd8));
        p.setBrush(shine);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 6, 4, 4));
        break;
    }
    case MainGlyph::HTMLWizard: {
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x60, 0xa0, 0xe0));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        // With the brush off, this ellipse and the lines after it are bare strokes over the disc.
        // The two short lines lie 3.5 from the centre, where a circle of radius 6.5 is about 5.5
        // wide to each side; they reach 5, so they stay inside the rim.
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
        p.drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
        break;
    }
    case MainGlyph::Wallpaper:
        p.setPen(QPen(Ink, 1));
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawRect(QRectF(0.5, 1.5, 15, 10));
        Picture(p, QRectF(2.5, 3.5, 11, 6));
        // The stand and foot are plain lines and would not show with the pen Picture leaves
        // behind.
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
        p.drawLine(QPointF(4.5, 14.5), QPointF(11.5, 14.5));
        break;
    }
}

} // namespace

QIcon MainGlyphIcon(MainGlyph glyph) {
    // The glyph is captured by value, so the callback stays valid after this function returns.
    return DrawnGlyphIcon([glyph](QPainter& p) { Draw(p, glyph); });
}

} // namespace vistrel
