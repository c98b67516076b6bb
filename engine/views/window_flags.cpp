/*
 * Sets or clears one flag of a window, if it differs.
 */
#include "engine/views/window_flags.h"

namespace vistrel {

void SetWindowFlagKeepShown(QWidget& window, Qt::WindowType flag, bool on) {
    if (window.windowFlags().testFlag(flag) == on) {
        return;
    }
    // Read first, since setWindowFlag hides the window.
    const bool visible = window.isVisible();
    window.setWindowFlag(flag, on);
    if (visible) {
        window.show();
    }
}

} // namespace vistrel
