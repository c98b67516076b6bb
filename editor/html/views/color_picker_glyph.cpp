/*
 * Draws the picker button's icon with vector shapes on the painter that DrawnGlyphIcon hands to
 * the callback, so no image file is involved.
 */
#include "editor/html/views/color_picker_glyph.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/views/show_glyphs.h"

namespace vistrel {

QIcon ColorPickerIcon() {
    return DrawnGlyphIcon([](QPainter& p) {
        // The palette with its thumb hole cut out.
        QPainterPath palette;
        palette.addEllipse(QRectF(1.5, 2.5, 13, 11));
        QPainterPath hole;
        // The hole lies wholly inside the palette's ellipse, so subtracting it leaves a closed
        // ring and not a notch in the edge.
        hole.addEllipse(QRectF(8.5, 8.5, 3, 3));
        p.setPen(QPen(QColor(0x50, 0x38, 0x20), 1));
        p.setBrush(QColor(0xe8, 0xc8, 0x90));
        p.drawPath(palette.subtracted(hole));
        // Without this the brown outline pen would also ring the dabs.
        p.setPen(Qt::NoPen);
        const std::pair<QPointF, QColor> dabs[] = {{QPointF(4.5, 7), QColor(0xe0, 0x20, 0x20)},
                                                   {QPointF(7.5, 4.8), QColor(0x20, 0xb0, 0x30)},
                                                   {QPointF(11, 5.5), QColor(0x20, 0x50, 0xe0)}};
        for (const auto& [centre, colour] : dabs) {
            p.setBrush(colour);
            p.drawEllipse(centre, 1.8, 1.8);
        }
    });
}

} // namespace vistrel
