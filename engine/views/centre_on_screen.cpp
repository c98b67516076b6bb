/*
 * Leaves centring on the primary screen to PlaceWhenShown, without an owner.
 */
#include "engine/views/centre_on_screen.h"

#include "engine/views/window_placement.h"

namespace vistrel {

void CentreOnScreen(QWidget& window) {
    PlaceWhenShown(window, WindowPlace::ScreenCentre);
}

} // namespace vistrel
