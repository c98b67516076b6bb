/*
 * Builds small bitmaps in different pixel formats, changes them and reads single pixels back, so
 * that storage and drawing are judged by the colours they give. The Bitmap tests cover row length,
 * growing, moving, format conversion and sizes that fail. The Canvas tests draw through the canvas
 * a bitmap hands out and check where the drawing stops. They take white as the colour of an
 * untouched pixel, which NewPixelsAreWhiteAndResizeKeepsTheTopLeft establishes.
 */
#include "platform/graphics/bitmap.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstring>

#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"

namespace vistrel {
namespace {

// The format is set while the bitmap still has no size, so there are no pixels to convert and
// SetSize lays out the rows in the final format.
TBitmap MakeBitmap(TPixelFormat format, int32_t w, int32_t h) {
    TBitmap b;
    b.SetPixelFormat(format);
    b.SetSize(w, h);
    return b;
}

TEST(Bitmap, RowsAreFourByteAlignedForEveryFormat) {
    struct Case {
        TPixelFormat format;
        int32_t width;
        size_t rowBytes;
    };
    // A row takes its bits rounded up to whole bytes and then to a multiple of four: 33 pixels of
    // 1 bit need 5 bytes and get 8, 3 pixels of 24 bits need 9 and get 12. pf15bit takes two bytes
    // a pixel (3 pixels: 6, padded to 8), and pfDevice is laid out like pf24bit (5 pixels: 15,
    // padded to 16).
    const Case cases[] = {{pf1bit, 1, 4},    {pf1bit, 33, 8},  {pf4bit, 9, 8},  {pf8bit, 5, 8},
                          {pf15bit, 3, 8},   {pf16bit, 2, 4},  {pf24bit, 1, 4}, {pf24bit, 3, 12},
                          {pfDevice, 5, 16}, {pf32bit, 3, 12}, {pfCustom, 1, 4}};
    for (const auto& c : cases) {
        const TBitmap b = MakeBitmap(c.format, c.width, 2);
        EXPECT_EQ(b.RowBytes(), c.rowBytes) << c.format << " " << c.width;
    }
}

TEST(Bitmap, NewPixelsAreWhiteAndResizeKeepsTheTopLeft) {
    for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
        TBitmap b = MakeBitmap(f, 3, 2);
        EXPECT_EQ(b.GetPixel(2, 1), clWhite) << f;
        b.SetPixel(0, 0, clBlack);
        // Growing changes the row length too (for pf8bit from 4 to 8 bytes). (0, 0) has to keep
        // its black, and (4, 3) lies in both a new column and a new row.
        b.SetSize(5, 4);
        EXPECT_EQ(b.GetPixel(0, 0), clBlack) << f;
        EXPECT_EQ(b.GetPixel(4, 3), clWhite) << f;
    }
}

TEST(Bitmap, AZeroSideInEveryFormatIsEmptyAndGrowsWhite) {
    // An indexed bitmap without width but with rows once copied rows from no memory.
    for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit}) {
        for (const TPoint size : {TPoint{0, 3}, TPoint{3, 0}}) {
            TBitmap b = MakeBitmap(f, size.X, size.Y);
            EXPECT_TRUE(b.GetEmpty()) << f;
            // Growing from an empty bitmap has no old pixels to keep, so (1, 1) can only be white
            // if the new area is filled.
            b.SetSize(2, 2);
            EXPECT_EQ(b.GetPixel(1, 1), clWhite) << f;
        }
    }
    // A BMP file of a few bytes may declare a width or height of millions and no pixels;
    // converting it once took a row buffer for the width and a pass for every empty row
    // (minutes for this height).
    rusage before{};
    // ru_maxrss is the highest memory use of the process so far, in kB on Linux, so the difference
    // shows only growth beyond that peak. A 24-bit row for 1 << 28 pixels would take 805,306,368
    // bytes, far over the 64 MB allowed below.
    getrusage(RUSAGE_SELF, &before);
    TBitmap wide = MakeBitmap(pf8bit, 1 << 28, 0);
    wide.SetPixelFormat(pf24bit);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_TRUE(wide.GetEmpty());
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kB more at the peak";
    // The other way round: no width but 268,435,456 rows. The conversion has to change the format
    // and still keep the height, although no pixel exists.
    TBitmap tall = MakeBitmap(pf8bit, 0, 1 << 28);
    tall.SetPixelFormat(pf24bit);
    EXPECT_EQ(tall.PixelFormat(), pf24bit);
    EXPECT_EQ(tall.Height(), 1 << 28);
}

TEST(Bitmap, MovingTakesThePixelsAndEachKeepsDrawingOnItself) {
    TBitmap source = MakeBitmap(pf8bit, 3, 2);
    source.SetPixel(2, 1, clRed);
    source.Canvas(); // a canvas made before the move stays with the source
    TBitmap target = MakeBitmap(pf24bit, 5, 5);
    target.Canvas();
    // The target already has pixels, a format and a canvas of its own. Format, size, pixels and
    // palette are replaced by those of the source; without the 256 palette entries the moved
    // indexes would have no colours.
    target = std::move(source);
    EXPECT_EQ(target.PixelFormat(), pf8bit);
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.GetPixel(2, 1), clRed);
    EXPECT_EQ(target.Palette().size(), 256u);
    EXPECT_TRUE(source.GetEmpty());

    // The target's canvas was first asked for when it still had 5 x 5 pixels in 24 bits. Drawing
    // now must reach the 3 x 2 pixels that were moved in.
    target.Canvas().SetPixel(0, 0, clBlue);
    EXPECT_EQ(target.GetPixel(0, 0), clBlue);
    // A bitmap that was moved from is empty but still usable: it takes a new size, and drawing
    // through its canvas lands on its own new pixels, not on those it gave away.
    source.SetSize(1, 1);
    source.Canvas().SetPixel(0, 0, clBlack);
    EXPECT_EQ(source.GetPixel(0, 0), clBlack);
    const TBitmap built(std::move(target));
    EXPECT_EQ(built.GetPixel(0, 0), clBlue);
    EXPECT_TRUE(target.GetEmpty());
}

TEST(Bitmap, FormatConversionKeepsColoursTheTargetCanHold) {
    TBitmap b = MakeBitmap(pf24bit, 4, 1);
    const TColor colours[] = {clBlack, clWhite, clRed, RGBColor(0, 128, 128)};
    for (int x = 0; x < 4; ++x) {
        b.SetPixel(x, 0, colours[x]);
    }
    // Each copy goes to the format and back to 24 bits, so a colour that a palette or a channel
    // could not hold exactly would show up as a difference. The four colours are ones that even
    // the 16 entries of pf4bit can return unchanged.
    for (TPixelFormat f : {pf4bit, pf8bit, pf32bit, pf24bit}) {
        TBitmap c(b);
        c.SetPixelFormat(f);
        c.SetPixelFormat(pf24bit);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(c.GetPixel(x, 0), colours[x]) << f << " x=" << x;
        }
    }
    // One bit holds two colours only, so just black and white are checked; red and the fourth
    // colour cannot come back.
    TBitmap mono(b);
    mono.SetPixelFormat(pf1bit);
    EXPECT_EQ(mono.GetPixel(0, 0), clBlack);
    EXPECT_EQ(mono.GetPixel(1, 0), clWhite);
    // 16-bit formats keep the upper bits of each channel.
    TBitmap hi(b);
    hi.SetPixelFormat(pf16bit);
    // Red keeps the five upper bits of its 255, which is 31. It equals clRed again only if 31 is
    // widened back to 255 and not merely shifted to 248.
    EXPECT_EQ(hi.GetPixel(2, 0), clRed);
}

TEST(Bitmap, BitsPerPixelFollowTheFormatWithTheScreensDepthForDevice) {
    // The answer is the nominal depth, not the storage: pf15bit gives 15 though its pixels take 16
    // bits. pfCustom has no known depth and gives 0.
    const std::pair<TPixelFormat, int> cases[] = {{pfDevice, 24}, {pf1bit, 1},   {pf4bit, 4},
                                                  {pf8bit, 8},    {pf15bit, 15}, {pf16bit, 16},
                                                  {pf24bit, 24},  {pf32bit, 32}, {pfCustom, 0}};
    for (const auto& [format, bits] : cases) {
        EXPECT_EQ(GetBitmapBitsPerPixel(MakeBitmap(format, 2, 2)), bits) << format;
    }
}

TEST(Bitmap, TooLargeOrOutOfRangeIsAnErrorNotACrash) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    // 1 << 20 pixels each way at 3 bytes make 3 * 2^40 bytes, which no 32-bit size can hold, so
    // the product must not wrap to a small allocation. The bitmap has to stay usable afterwards,
    // as the next SetSize shows.
    EXPECT_THROW(b.SetSize(1 << 20, 1 << 20), EOutOfMemory);
    EXPECT_TRUE(b.GetEmpty());
    b.SetSize(2, 2);
    EXPECT_THROW(b.ScanLine(2), EInvalidGraphic);
    EXPECT_THROW(b.ScanLine(-1), EInvalidGraphic);
}

TEST(Bitmap, ASizeForOverwriteKeepsTheFormatOnlyAndFailsToAnEmptyBitmap) {
    for (TPixelFormat f : {pf8bit, pf24bit, pf32bit}) {
        TBitmap b = MakeBitmap(f, 3, 2);
        b.SetSizeForOverwrite(5, 4);
        EXPECT_EQ(b.PixelFormat(), f);
        ASSERT_EQ(b.Width(), 5);
        ASSERT_EQ(b.Height(), 4);
        ASSERT_EQ(b.RowBytes(), RowBytesOf(f, 5));
        for (int32_t y = 0; y < 4; ++y) {
            // The pixels are written before any is read, since this way of sizing promises nothing
            // about their first contents. Zero bytes read as black in pf8bit as well, where they
            // are palette index 0.
            std::memset(b.ScanLine(y), 0, b.RowBytes()); // every row is the caller's
        }
        EXPECT_EQ(b.GetPixel(4, 3), clBlack) << f;

        // A failure here gives up the 5 x 4 pixels the bitmap had: the size drops to 0 and only
        // the format remains.
        EXPECT_THROW(b.SetSizeForOverwrite(1 << 20, 1 << 20), EOutOfMemory);
        EXPECT_TRUE(b.GetEmpty()) << f;
        EXPECT_EQ(b.Width(), 0);
        EXPECT_EQ(b.PixelFormat(), f);
    }
}

TEST(Bitmap, BitCountsMapToTheirFormats) {
    const std::pair<int, TPixelFormat> cases[] = {{1, pf1bit},   {4, pf4bit},   {8, pf8bit},
                                                  {15, pf15bit}, {16, pf16bit}, {24, pf24bit},
                                                  {32, pf32bit}, {2, pfCustom}, {0, pfCustom}};
    // A count that belongs to no format, such as 2 or 0, gives pfCustom. 24 gives pf24bit,
    // although pfDevice has that depth too.
    for (const auto& [bits, format] : cases) {
        EXPECT_EQ(BitsToPixelFormat(bits), format) << bits;
    }
}

TEST(Canvas, FillAndBlockCopyAreClipped) {
    TBitmap target = MakeBitmap(pf24bit, 4, 4);
    target.Canvas().Brush.Color = clBlue;
    // Right and bottom are exclusive, so after clipping only columns and rows 0 and 1 are filled:
    // (1, 1) is the last blue pixel and (2, 2) the first untouched one.
    target.Canvas().FillRect(Rect(-2, -2, 2, 2));
    EXPECT_EQ(target.GetPixel(1, 1), clBlue);
    EXPECT_EQ(target.GetPixel(2, 2), clWhite);

    TBitmap source = MakeBitmap(pf8bit, 3, 3);
    source.SetPixel(0, 0, clRed);
    source.SetPixel(2, 2, clGreen);
    // Placed at (2, 2), only the upper left 2 x 2 of the source fits into the 4 x 4 target. Source
    // (1, 1) lands on (3, 3), while the green pixel would land on (4, 4) and is dropped.
    target.Canvas().CopyFrom(source, Rect(0, 0, 3, 3), TPoint{2, 2});
    EXPECT_EQ(target.GetPixel(2, 2), clRed);
    EXPECT_EQ(target.GetPixel(3, 3), source.GetPixel(1, 1));
}

TEST(Canvas, RectangleLeavesOutItsRightAndBottomEdge) {
    TBitmap target = MakeBitmap(pf24bit, 6, 5);
    TCanvas& canvas = target.Canvas();
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(1, 1, 5, 4);
    // Outline on columns 1 and 4 and rows 1 and 3, the inside filled, the rest untouched.
    const char* expected[] = {"......", ".rrrr.", ".rbbr.", ".rrrr.", "......"};
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 6; ++x) {
            const char c = expected[y][x];
            EXPECT_EQ(target.GetPixel(x, y), c == 'r'   ? clRed
                                             : c == 'b' ? clBlue
                                                        : clWhite)
                << x << "," << y;
        }
    }
    // A clear brush leaves the inside as it was.
    canvas.Brush.Style = bsClear;
    canvas.Pen.Color = clBlack;
    // The new outline runs along columns 0 and 5 and rows 0 and 4. The red corner at (1, 1) and
    // the blue at (2, 2) therefore lie inside it and must survive.
    canvas.Rectangle(0, 0, 6, 5);
    EXPECT_EQ(target.GetPixel(5, 4), clBlack);
    EXPECT_EQ(target.GetPixel(2, 2), clBlue);
    EXPECT_EQ(target.GetPixel(1, 1), clRed);
}

TEST(Canvas, StretchTakesTheNearestPixel) {
    TBitmap source = MakeBitmap(pf24bit, 2, 1);
    source.SetPixel(0, 0, clRed);
    source.SetPixel(1, 0, clBlue);
    TBitmap target = MakeBitmap(pf24bit, 4, 2);
    // Two pixels are stretched to four, so target columns 0 and 1 take source column 0, and
    // columns 2 and 3 take column 1. Both target rows come from the one source row.
    target.Canvas().StretchDraw(Rect(0, 0, 4, 2), source);
    EXPECT_EQ(target.GetPixel(0, 0), clRed);
    EXPECT_EQ(target.GetPixel(1, 1), clRed);
    EXPECT_EQ(target.GetPixel(2, 0), clBlue);
    EXPECT_EQ(target.GetPixel(3, 1), clBlue);
    // An empty rectangle draws nothing.
    target.Canvas().StretchDraw(Rect(0, 0, 0, 2), MakeBitmap(pf24bit, 1, 1));
    EXPECT_EQ(target.GetPixel(0, 0), clRed);
}

} // namespace
} // namespace vistrel
