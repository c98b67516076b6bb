/*
 * Rounds the logical dots per inch to a whole number, 95.6 to 96; without a primary screen only
 * UseScreenResolution runs.
 */
#include "engine/views/screen_resolution.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

#include "engine/tools/measurement_units.h"

namespace vistrel {

void ReadScreenResolution() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        SetScreenResolution(static_cast<int32_t>(std::nearbyint(screen->logicalDotsPerInch())));
    }
    UseScreenResolution();
}

} // namespace vistrel
