/*
 * Chooses owner centring, or screen centring when owner is null, and hands both to PlaceWhenShown.
 */
#include "engine/views/centre_on_window.h"

#include "engine/views/window_placement.h"

namespace vistrel {

void CentreOnWindow(QWidget& window, const QWidget* owner) {
    PlaceWhenShown(window, owner != nullptr ? WindowPlace::OwnerCentre : WindowPlace::ScreenCentre,
                   owner);
}

} // namespace vistrel
