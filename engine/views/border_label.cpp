/*
 * Paints a label's text five times: four copies shifted one pixel diagonally, then the text itself
 * on top. Enabled, the copies form an outline in the border colour; disabled, they give a shaded
 * relief.
 */
#include "engine/views/border_label.h"

#include <QPainter>

#include <array>

#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

namespace {

struct Pass {
    QPoint offset;
    QColor colour;
};

} // namespace

TBorderLabel::TBorderLabel(QWidget* parent) : QLabel(parent) {
    // drawText knows no markup, so the label must measure its text as plain too.
    setTextFormat(Qt::PlainText);
    setMargin(1);
}

void TBorderLabel::SetBorderColor(TColor value) {
    borderColor_ = value;
    update();
}

void TBorderLabel::paintEvent(QPaintEvent*) {
    // The background, unless transparent, is filled by Qt (autoFillBackground).
    QPainter painter(this);
    painter.setFont(font());
    int flags = static_cast<int>(alignment()) | Qt::TextExpandTabs;
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    // Accelerator characters show only for a label that names a buddy.
    flags |= buddy() ? Qt::TextShowMnemonic : 0;

    const QPalette& pal = palette();
    std::array<Pass, 5> passes;
    if (isEnabled()) {
        const QColor border = ToQColor(borderColor_);
        passes = {Pass{{1, 1}, border}, Pass{{-1, 1}, border}, Pass{{-1, -1}, border},
                  Pass{{1, -1}, border},
                  Pass{{0, 0}, pal.color(QPalette::Active, foregroundRole())}};
    } else {
        const QColor shadow = pal.color(QPalette::Active, QPalette::Dark);
        // Later passes cover earlier ones: the light copy wins over the three shadows, and the
        // unshifted text over all four.
        passes = {Pass{{1, -1}, shadow}, Pass{{-1, -1}, shadow}, Pass{{-1, 1}, shadow},
                  Pass{{1, 1}, pal.color(QPalette::Active, QPalette::Light)},
                  Pass{{0, 0}, pal.color(QPalette::Active, QPalette::Button)}};
    }
    const QRect textRect = contentsRect();
    // Only the rectangle's position changes, (0, 0) becoming (-1, 1) for instance; its size stays,
    // so every copy wraps and aligns alike.
    for (const Pass& pass : passes) {
        painter.setPen(pass.colour);
        painter.drawText(textRect.translated(pass.offset), flags, text());
    }
}

} // namespace vistrel
