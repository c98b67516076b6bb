/*
 * Checks that ReadScreenResolution overwrites a previously set resolution with the primary
 * screen's logical dots per inch, rounded to a whole number and equal on both axes.
 */
#include "engine/views/screen_resolution.h"

#include "engine/tools/measurement_units.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

TEST(ReadScreenResolution, TakesThePrimaryScreensLogicalDotsPerInch) {
    SetResolution(600, 600);
    ReadScreenResolution();
    const int32_t dpi = static_cast<int32_t>(
        std::nearbyint(QGuiApplication::primaryScreen()->logicalDotsPerInch()));
    EXPECT_EQ(ScreenResolution(), dpi);
    EXPECT_EQ(ResolutionX(), dpi);
    EXPECT_EQ(ResolutionY(), dpi);
}

} // namespace
} // namespace vistrel
