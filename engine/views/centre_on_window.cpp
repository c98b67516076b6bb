/*
 * Centres on the frame of the owner's top-level window, so any control inside that window will do
 * as owner; null falls back to CentreOnScreen.
 */
#include "engine/views/centre_on_window.h"

#include <QWidget>

#include "engine/views/centre_on_screen.h"

namespace vistrel {

void CentreOnWindow(QWidget& window, const QWidget* owner) {
    if (owner == nullptr) {
        CentreOnScreen(window);
        return;
    }
    const QRect area = owner->window()->frameGeometry();
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

} // namespace vistrel
