/*
 * Centres by the primary screen's full geometry, including its origin; when there is no primary
 * screen the window stays where it is.
 */
#include "engine/views/centre_on_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace vistrel {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.width()) / 2,
                    area.y() + (area.height() - window.height()) / 2);
    }
}

} // namespace vistrel
