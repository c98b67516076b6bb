/*
 * Draws onto small bitmaps and reads the result back pixel by pixel. The painting tests set the
 * pixel format and size first, then pen, brush or font, and then draw; GetPixel and CountPixels
 * compare with pure colours. They rely on a freshly sized bitmap being white and on the default
 * pen being black. The last test paints nothing and compares measured text widths instead.
 */
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Right and Bottom are exclusive, as in the loops below, so Rect(0, 0, 20, 20) covers 400 pixels
// and an empty rectangle gives 0.
int CountPixels(const TBitmap& b, TColor c, const TRect& r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y) {
        for (int x = r.Left; x < r.Right; ++x) {
            n += b.GetPixel(x, y) == c;
        }
    }
    return n;
}

TEST(CanvasPainting, TextIsDrawnInTheFontColourOnTheBrush) {
    for (TPixelFormat f : {pf24bit, pf32bit, pf8bit}) {
        TBitmap b;
        b.SetPixelFormat(f);
        b.SetSize(80, 30);
        TCanvas& c = b.Canvas();
        c.Brush.Color = clBlue;
        c.Font.Name = "Arial";
        c.Font.Color = clWhite;
        // A negative height asks for the height of the characters, not of the whole cell, so the
        // measured cell below must be at least 16 high.
        c.Font.Height = -16;
        const int w = c.TextWidth("Hallo");
        const int h = c.TextHeight("Hallo");
        EXPECT_GT(w, 20);
        EXPECT_GE(h, 16);
        c.TextOut(2, 2, "Hallo");
        // The cell is blue with white strokes; outside it stays white.
        EXPECT_GT(CountPixels(b, clBlue, Bounds(2, 2, w, h)), 0) << f;
        EXPECT_GT(CountPixels(b, clWhite, Bounds(2, 2, w, h)), 0) << f;
        // The cell covers columns 2 to 2 + w - 1. Column 2 + w is left unchecked, which allows one
        // pixel of overhang.
        EXPECT_EQ(CountPixels(b, clBlue, Rect(2 + w + 1, 0, 80, 30)), 0) << f;
    }
}

TEST(CanvasPainting, WideLineCoversTheDiagonal) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(20, 20);
    b.Canvas().Pen.Width = 3;
    b.Canvas().MoveTo(0, 0);
    b.Canvas().LineTo(19, 19);
    EXPECT_EQ(b.GetPixel(10, 10), clBlack);
    // One pixel below the diagonal: a line of width 1 would leave it white.
    EXPECT_EQ(b.GetPixel(10, 11), clBlack);
    EXPECT_EQ(b.GetPixel(19, 0), clWhite);
}

TEST(CanvasPainting, PolygonIsFilledWithTheBrushAndOutlinedWithThePenInPureColours) {
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(20, 20);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clBlue;
    c.Pen.Color = clRed;
    const TPoint triangle[] = {{2, 2}, {17, 2}, {2, 17}};
    c.Polygon(triangle);
    // The slanted edge runs where x + y = 19. (5, 5) with sum 10 lies inside, (15, 15) with sum 30
    // outside, and (10, 2) on the top edge.
    EXPECT_EQ(b.GetPixel(5, 5), clBlue);
    EXPECT_EQ(b.GetPixel(10, 2), clRed);
    EXPECT_EQ(b.GetPixel(15, 15), clWhite);
    // No antialiasing: every pixel is one of the three colours.
    EXPECT_EQ(CountPixels(b, clBlue, Rect(0, 0, 20, 20)) +
                  CountPixels(b, clRed, Rect(0, 0, 20, 20)) +
                  CountPixels(b, clWhite, Rect(0, 0, 20, 20)),
              400);

    c.Brush.Style = bsClear;
    c.Pen.Color = clGreen;
    c.Polygon(triangle);
    EXPECT_EQ(b.GetPixel(5, 5), clBlue); // a clear brush fills nothing
    EXPECT_EQ(b.GetPixel(10, 2), clGreen);
}

TEST(CanvasPainting, AmpersandStaysWithNoPrefix) {
    TBitmap a;
    a.SetPixelFormat(pf24bit);
    a.SetSize(100, 30);
    TRect r = Rect(0, 0, 100, 30);
    const int withPrefix = a.Canvas().DrawText("A&&B", r, DT_CALCRECT);
    (void)withPrefix;
    const int32_t prefixed = r.Width();
    // DT_CALCRECT has written the measured size into r, so the full rectangle must be set again
    // before the second measurement.
    r = Rect(0, 0, 100, 30);
    a.Canvas().DrawText("A&&B", r, DT_CALCRECT | DT_NOPREFIX);
    // With prefixes "&&" stands for one ampersand; DT_NOPREFIX keeps both, so the text gets wider.
    EXPECT_GT(r.Width(), prefixed);
}

} // namespace
} // namespace vistrel
