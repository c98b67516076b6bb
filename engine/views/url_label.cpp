/*
 * Makes a label act as a link: a left press arms it, and a left release inside its bounds opens
 * the stored address.
 */
#include "engine/views/url_label.h"

#include <QMouseEvent>

#include "platform/graphics/bitmap_painter.h"
#include "platform/shell_open.h"
#include "platform/types.h"

namespace vistrel {

TURL::TURL(QWidget* parent) : QLabel(parent) {
    // Markup in the text is shown as typed, not rendered.
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ToQColor(clMaroon));
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
}

void TURL::OpenURL() {
    ShellOpen(url_);
}

void TURL::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    QLabel::mousePressEvent(event);
}

void TURL::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button both on the label.
    const bool click = event->button() == Qt::LeftButton && pressed_ &&
                       rect().contains(event->position().toPoint());
    // A left release outside the label disarms it too; click has already read the flag.
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
    }
    QLabel::mouseReleaseEvent(event);
    // Opening comes last, after QLabel has finished with the release.
    if (click) {
        OpenURL();
    }
}

} // namespace vistrel
