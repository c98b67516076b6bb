/*
 * Checks the conversions between millimetres and pixels against a resolution held in shared state.
 * SetResolution sets it for each axis, the conversions read it, and UseScreenResolution puts the
 * screen's value back. That state outlives a test, so both tests end by going back to the screen's
 * resolution.
 */
#include "engine/tools/measurement_units.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(MeasurementUnits, ConvertInExtendedPrecisionAtTheResolutionSet) {
    // The expected values use the same expressions in extended precision: 25.4L mm at
    // 120 dpi give 119.999..., which callers round, so exact equality is the point.
    struct Case {
        int32_t dpiX, dpiY;
        int32_t usedX, usedY;
    };
    // Zero and negative values count as 96. The 120 by 600 case would show an axis taking the
    // other's value.
    for (const Case c :
         {Case{300, 300, 300, 300}, {96, 96, 96, 96}, {120, 600, 120, 600}, {0, -5, 96, 96}}) {
        SCOPED_TRACE(c.dpiX);
        SetResolution(c.dpiX, c.dpiY);
        EXPECT_EQ(ResolutionX(), c.usedX);
        EXPECT_EQ(ResolutionY(), c.usedY);
        const long double perMMX = c.usedX / 25.4L;
        const long double perMMY = c.usedY / 25.4L;
        EXPECT_EQ(PixelsPerMMX(), perMMX);
        EXPECT_EQ(MMPerPixelY(), 25.4L / c.usedY);
        EXPECT_EQ(MMToPixelsX(25.4L), 25.4L * perMMX);
        EXPECT_EQ(MMToPixelsY(10.0L), 10.0L * perMMY);
        EXPECT_EQ(PixelsToMMX(600.0L), 600.0L * (25.4L / c.usedX));
        EXPECT_EQ(PixelsToMMY(600.0L), 600.0L * (25.4L / c.usedY));
    }
    SetResolution(300, 300);
    EXPECT_NEAR(static_cast<double>(MMToPixelsX(25.4L)), 300.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(PixelsToMMY(600.0L)), 50.8, 1e-12);
    SetResolution(96, 96);
    EXPECT_NEAR(static_cast<double>(MMToPixelsX(10.0L)), 37.795, 1e-3);
    UseScreenResolution();
}

TEST(MeasurementUnits, TheGuardReturnsToTheScreensResolution) {
    SetScreenResolution(120);
    UseScreenResolution();
    {
        // The guard's destructor, at the closing brace, brings back 120 on both axes; no call does
        // it.
        ScreenResolutionGuard guard;
        SetResolution(600, 300);
        EXPECT_EQ(ResolutionX(), 600);
    }
    EXPECT_EQ(ResolutionX(), 120);
    EXPECT_EQ(ResolutionY(), 120);
    SetScreenResolution(0); // counts as 96
    EXPECT_EQ(ScreenResolution(), 96);
    UseScreenResolution();
}

} // namespace
} // namespace vistrel
