/*
 * Moves a window to the middle of the primary screen or of its owner's frame.
 */
#include "engine/views/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vistrel {

namespace {

void CentreIn(QWidget& window, const QRect& area) {
    // In an 800 wide area at x 100, a 300 wide window goes to 100 + 250 = 350.
    window.move(area.x() + (area.width() - window.width()) / 2,
                area.y() + (area.height() - window.height()) / 2);
}

} // namespace

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        CentreIn(window, screen->geometry());
    }
}

void CentreOnWindow(QWidget& window, const QWidget* owner) {
    if (owner == nullptr) {
        CentreOnScreen(window);
    } else {
        // A child widget stands for its top-level window.
        CentreIn(window, owner->window()->frameGeometry());
    }
}

} // namespace vistrel
