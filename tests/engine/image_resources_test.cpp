/*
 * Checks how a bitmap is fitted to an image list cell of fixed size and which colour counts as
 * transparent, reading single pixels right at the borders where an offset error would show.
 */
#include "engine/pictures/image_resources.h"

#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"

namespace vistrel {
namespace {

TBitmap Solid(int32_t w, int32_t h, TColor c) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            b.SetPixel(x, y, c);
        }
    }
    return b;
}

TEST(FitToImageList, SmallerBitmapsAreCentredOnTheTransparentColourLargerOnesCut) {
    const TColor magenta = RGBColor(255, 0, 255);
    // The margin is (16 - 12) / 2 = 2 on each side, so the red square covers 2 to 13 and pixels 1
    // and 14 lie just outside it.
    const TBitmap small = FitToImageList(Solid(12, 12, clRed), magenta, 16, 16);
    ASSERT_EQ(small.Width(), 16);
    EXPECT_EQ(small.GetPixel(1, 1), magenta);
    EXPECT_EQ(small.GetPixel(2, 2), clRed);
    EXPECT_EQ(small.GetPixel(13, 13), clRed);
    EXPECT_EQ(small.GetPixel(14, 14), magenta);

    TBitmap large = Solid(20, 20, clBlue);
    // Marks the last pixel that survives the cut. A centred cut would start at 2 and show the blue
    // of (17, 17) here instead.
    large.SetPixel(15, 15, clGreen);
    large.SetPixel(16, 16, clRed);
    const TBitmap cut = FitToImageList(large, magenta, 16, 16);
    ASSERT_EQ(cut.Width(), 16);
    EXPECT_EQ(cut.GetPixel(0, 0), clBlue);
    EXPECT_EQ(cut.GetPixel(15, 15), clGreen); // the top-left 16 x 16

    const TBitmap same = FitToImageList(Solid(16, 16, clGreen), magenta, 16, 16);
    EXPECT_EQ(same.GetPixel(0, 0), clGreen);
}

TEST(TransparentColorOf, MinusOneTakesTheTopLeftPixel) {
    TBitmap b = Solid(4, 4, clWhite);
    b.SetPixel(0, 0, clRed);
    EXPECT_EQ(TransparentColorOf(b, -1), clRed);
    // Any other colour comes back as given, even though no pixel of this bitmap is blue.
    EXPECT_EQ(TransparentColorOf(b, clBlue), clBlue);
    TImageResource r;
    SetImageResource("Haken", clNone, r);
    EXPECT_EQ(r.Name, "Haken");
    EXPECT_EQ(r.Color, clNone);
}

} // namespace
} // namespace vistrel
