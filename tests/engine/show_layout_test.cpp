// Where a picture stands: zoom with and without proportions, centring, pictures larger
// than the area, zero sizes, and the extended precision of the ratios.
#include "engine/show/show_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel {
namespace {

// One row of the table, filled by position from a brace list, so a member added or moved here
// shifts the values of the rows below. The neighbouring integers and flags share their types, so a
// swapped pair still compiles and only shows as a failed row.
struct LayoutCase {
    std::string name;
    // The outer size comes first and the client size second: {800, 600, 783, 583} has lost 17 in
    // each direction.
    ScrollBoxGeometry box;
    int32_t PW, PH;
    bool Z, P, C;
    PictureLayout expected; // AutoScroll, aligned, paint box W x H, L, T, W, H
};

// Centring halves the area and the picture separately and cuts each half to a whole number. Under
// the scroll bar 583 / 2 - 300 / 2 is 291 - 150 = 141; the 1 x 1 picture stands at 400 - 0 = 400,
// where (800 - 1) / 2 would give 399.
TEST(LayoutPicture, PlacesThePictureAsItsMarksSay) {
    const ScrollBoxGeometry area{800, 600, 800, 600};
    // With proportions kept, 400 x 300 in the 1000 x 600 area becomes 400 / 300 * 600 = 800 wide,
    // which leaves 100 on each side. At full height 1600 x 600 would be 1600 wide, so there the
    // width limits and the height is 300. The very flat picture would need a width of 2000000000 *
    // 600 at full height, far beyond 32 bits.
    const std::vector<LayoutCase> cases = {
        {"own size, centred",
         area,
         400,
         300,
         false,
         false,
         true,
         {false, false, 800, 600, 200, 150, 400, 300}},
        {"own size, at the corner",
         area,
         400,
         300,
         false,
         false,
         false,
         {false, false, 800, 600, 0, 0, 400, 300}},
        {"zoom with proportions, fills",
         area,
         400,
         300,
         true,
         true,
         false,
         {false, true, 800, 600, 0, 0, 800, 600}},
        {"zoom with proportions, wider area",
         {1000, 600, 1000, 600},
         400,
         300,
         true,
         true,
         false,
         {false, true, 1000, 600, 100, 0, 800, 600}},
        {"zoom with proportions, limited by the width",
         area,
         1600,
         600,
         true,
         true,
         false,
         {false, true, 800, 600, 0, 150, 800, 300}},
        {"zoom with proportions, tall picture",
         area,
         300,
         600,
         true,
         true,
         true,
         {false, true, 800, 600, 250, 0, 300, 600}},
        {"zoom without proportions fills the outer size",
         {800, 600, 783, 583},
         50,
         400,
         true,
         false,
         true,
         {false, true, 783, 583, 0, 0, 800, 600}},
        {"larger in both directions: scrolls, never centred",
         area,
         1000,
         800,
         false,
         false,
         true,
         {true, false, 1000, 800, 0, 0, 1000, 800}},
        {"larger in width only: centred in height",
         area,
         1000,
         300,
         false,
         false,
         true,
         {true, false, 1000, 600, 0, 150, 1000, 300}},
        {"centred in the client height under a scroll bar",
         {800, 600, 800, 583},
         1000,
         300,
         false,
         false,
         true,
         {true, false, 1000, 600, 0, 141, 1000, 300}},
        {"larger in height only, not centred",
         area,
         300,
         900,
         false,
         false,
         false,
         {true, false, 800, 900, 0, 0, 300, 900}},
        {"zoom into a picture without size",
         area,
         0,
         0,
         true,
         true,
         false,
         {false, true, 800, 600, 400, 300, 1, 1}},
        {"zoom into a picture without height",
         area,
         50,
         0,
         true,
         true,
         false,
         {false, true, 800, 600, 400, 300, 1, 0}},
        {"a picture without size at its own size",
         area,
         0,
         0,
         false,
         false,
         true,
         {false, false, 800, 600, 400, 300, 0, 0}},
        {"an area without size",
         {0, 0, 0, 0},
         400,
         300,
         true,
         true,
         true,
         {false, true, 0, 0, 0, 0, 0, 0}},
        {"an area without size, own size",
         {0, 0, 0, 0},
         400,
         300,
         false,
         false,
         true,
         {true, false, 400, 300, 0, 0, 400, 300}},
        {"a very flat picture stays inside 32 bits",
         area,
         2000000000,
         1,
         true,
         true,
         false,
         {false, true, 800, 600, 0, 300, 800, 0}},
    };
    for (const LayoutCase& c : cases) {
        // The whole layout is compared, so a row also pins the scrolling flag and the paint box. A
        // failure prints the row's name and the loop goes on.
        EXPECT_EQ(LayoutPicture(c.box, c.PW, c.PH, c.Z, c.P, c.C), c.expected) << c.name;
    }
}

// What the ratio would give in plain double precision.
int32_t DoubleWidth(int32_t PW, int32_t PH, int32_t CH) {
    // The division comes first and the product is cut, not rounded, so an error in the last bit of
    // the ratio can cost a whole pixel. PH must not be zero.
    return static_cast<int32_t>(static_cast<double>(PW) / PH * CH);
}

TEST(LayoutPicture, RatiosAreComputedInExtendedPrecision) {
    // Search a range of picture widths for ratios where double and extended part ways.
    int32_t differing = 0;
    // At a height of 200 these widths scale to 600 up to 780, all below 1000. The height therefore
    // limits throughout and DoubleWidth is the matching formula.
    for (int32_t PW = 200; PW <= 260; ++PW) {
        const PictureLayout r = LayoutPicture({1000, 600, 1000, 600}, PW, 200, true, true, false);
        differing += r.W != DoubleWidth(PW, 200, 600) ? 1 : 0;
    }
    // A layout computed in plain double would leave this at zero.
    EXPECT_GT(differing, 0);

    // 201 / 200 * 600 is 603 exactly; in double it comes out just below.
    ASSERT_EQ(DoubleWidth(201, 200, 600), 602);
    const PictureLayout r = LayoutPicture({1000, 600, 1000, 600}, 201, 200, true, true, false);
    EXPECT_EQ(r.W, 603);
    EXPECT_EQ(r.H, 600);
    // Halved separately, 603 gives 301 and the result is 199; (1000 - 603) / 2 would give 198.
    EXPECT_EQ(r.L, 500 - 301);
    // And one where extended cuts lower than double: 7 / 3 * 27 is 63.
    ASSERT_EQ(DoubleWidth(7, 3, 27), 63);
    // Adding a little before the cut would rescue 603 above but give 63 here, so this pair pins
    // the precision itself.
    EXPECT_EQ(LayoutPicture({100, 27, 100, 27}, 7, 3, true, true, false).W, 62);
}

} // namespace
} // namespace vistrel
