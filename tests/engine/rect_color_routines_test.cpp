/*
 * Checks small rectangle and colour functions against tables of inputs and exact results. The
 * rectangle functions write into their last argument, so the tests also look at what happens when
 * it is an input; the colour functions return their result.
 */
#include "engine/routines/color_routines.h"
#include "engine/routines/rect_routines.h"

#include "platform/system_colors.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The result takes the larger left and top and the smaller right and bottom. For disjoint inputs
// the edges cross, as with left 10 and right 5, and stay so.
TEST(RectRoutines, IntersectRectsDoesNotNormalise) {
    struct Case {
        TRect a, b, expected;
    };
    const Case cases[] = {
        {{0, 0, 16, 16}, {0, 0, 12, 20}, {0, 0, 12, 16}},
        {{0, 0, 5, 5}, {10, 10, 20, 20}, {10, 10, 5, 5}},
        {{-4, 2, 8, 9}, {-2, -3, 3, 4}, {-2, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        TRect r{99, 99, 99, 99};
        IntersectRects(c.a, c.b, r);
        EXPECT_EQ(r, c.expected);
    }
    TRect a{0, 0, 16, 16};
    IntersectRects(a, TRect{4, 4, 30, 30}, a); // into one of its inputs
    EXPECT_EQ(a, (TRect{4, 4, 16, 16}));
}

TEST(RectRoutines, MoveRectToKeepsTheSize) {
    TRect r{0, 0, 12, 16};
    MoveRectTo(2, 3, r);
    EXPECT_EQ(r, (TRect{2, 3, 14, 19}));
    TRect flipped{10, 10, 5, 5}; // as IntersectRects leaves it for disjoint rectangles
    // Width and height are -5 here and must stay -5: left -1 gives right -6.
    MoveRectTo(-1, 0, flipped);
    EXPECT_EQ(flipped, (TRect{-1, 0, -6, -5}));
}

TEST(ColorRoutines, HSVToColor) {
    struct Case {
        THSVColor hsv;
        uint8_t r, g, b;
    };
    // Hues outside 0 to 359 wrap around: 480 counts as 120 and -120 as 240.
    const Case cases[] = {
        {{0, 255, 255}, 255, 0, 0},     {{120, 255, 255}, 0, 255, 0},
        {{240, 255, 255}, 0, 0, 255},   {{0, 0, 128}, 128, 128, 128},
        {{200, 0, 128}, 128, 128, 128}, {{30, 255, 255}, 255, 128, 0},
        {{359, 255, 255}, 255, 0, 5},   {{360, 255, 255}, 255, 0, 0},
        {{480, 255, 255}, 0, 255, 0},   {{-120, 255, 255}, 0, 0, 255},
        {{-1, 255, 255}, 255, 0, 5},    {{90, 128, 200}, 149, 200, 99},
        {{300, 255, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HSVToColor(c.hsv), RGBColor(c.r, c.g, c.b))
            << c.hsv.H << "/" << int{c.hsv.S} << "/" << int{c.hsv.V};
    }
}

TEST(ColorRoutines, InvertColor) {
    // Each channel becomes 255 minus itself, so 10, 20, 30 gives 245, 235, 225.
    const std::pair<TColor, TColor> cases[] = {
        {clWhite, clBlack},
        {clBlack, clWhite},
        {RGBColor(10, 20, 30), RGBColor(245, 235, 225)},
        {clWindow, clBlack}, // a system colour, resolved first
        {clWindowText, clWhite},
        {clBtnFace, RGBColor(43, 47, 55)},
        {0x02102030, RGBColor(0xCF, 0xDF, 0xEF)}, // palette-relative: fourth byte gone
        {SystemColor(200), clWhite},              // an unknown entry is black
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(InvertColor(in), out) << std::hex << in;
    }
}

} // namespace
} // namespace vistrel
