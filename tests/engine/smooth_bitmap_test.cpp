/*
 * Draws a TSmoothBitmap with StretchDraw and compares the canvas, read back as B,G,R,0 rows, with
 * a reference scaling or with the plain stretch of the same pixels. Seeded noise and gradients
 * supply the pictures, so a failure repeats with the same data. The tests cover when smooth
 * scaling applies, its output through a buffer, row by row or to a receiver, clipping and canvas
 * formats, and what happens when it fails. Counters in RowProc and OnScaleDone tell which path
 * ran, since the pixels alone may not show it.
 */
#include "engine/pictures/scaling/smooth_bitmap.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <stdexcept>
#include <vector>

#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"
#include "tests/engine/smooth_reference.h"

namespace vistrel {
namespace {

// A known fill, so that pixels a draw has left alone can be recognised.
constexpr TColor Backdrop = 0x00406080;

// A 24-bit picture: noise over the full range, or smooth gradients with a little noise
// (small channel differences, as in photographs).
TSmoothBitmap MakePicture(int32_t w, int32_t h, uint32_t seed, bool smooth = false) {
    TSmoothBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    // The standard fixes the output of this generator, so a seed gives the same picture on each
    // platform.
    std::mt19937 random(seed);
    for (int32_t y = 0; y < h; ++y) {
        // Three bytes per pixel are written straight into the row, which holds only for the 24-bit
        // format set above.
        uint8_t* row = b.ScanLine(y);
        for (int32_t x = 0; x < w; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                const uint32_t noise = random();
                // The cast keeps the low byte, so wide gradients wrap: x = 200, y = 0 gives 1400 /
                // 5 = 280, stored as 24. Large smooth pictures thus contain some hard edges as
                // well.
                row[3 * x + ch] = smooth
                                      ? static_cast<uint8_t>((x * 7 + y * (3 + ch)) / 5 + noise % 5)
                                      : static_cast<uint8_t>(noise);
            }
        }
    }
    return b;
}

// In the formats with fewer colours the fill may not be stored exactly, so tests on them compare
// with a second canvas made here, not with Backdrop itself.
TBitmap MakeCanvasBitmap(TPixelFormat format, int32_t w, int32_t h) {
    TBitmap b;
    b.SetPixelFormat(format);
    b.SetSize(w, h);
    b.Canvas().Brush.Color = Backdrop;
    b.Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

// All rows of a bitmap as B,G,R,0.
std::vector<uint8_t> RowsOf(const TBitmap& b) {
    // The cast comes first so that the product is formed in size_t and not in 32 bits. With four
    // bytes per pixel whatever the format, canvases of different depth can be compared byte by
    // byte.
    std::vector<uint8_t> out(static_cast<size_t>(b.Width()) * b.Height() * 4);
    for (int32_t y = 0; y < b.Height(); ++y) {
        b.ReadRowBGRX(y, out.data() + static_cast<size_t>(y) * b.Width() * 4);
    }
    return out;
}

// What a bitmap draws into a w x h rectangle at the origin of a canvas of that size.
std::vector<uint8_t> Drawn(const TGraphic& graphic, int32_t w, int32_t h,
                           TPixelFormat format = pf32bit) {
    // The canvas starts out filled, so a pixel the draw misses keeps the backdrop and differs from
    // the reference.
    TBitmap canvas = MakeCanvasBitmap(format, w, h);
    canvas.Canvas().StretchDraw(Rect(0, 0, w, h), graphic);
    return RowsOf(canvas);
}

// The copy is a TBitmap by type, so StretchDraw treats it as a plain bitmap and it serves as the
// expected result wherever smooth scaling must stay out.
TBitmap AsPlainBitmap(const TSmoothBitmap& b) {
    TBitmap plain;
    plain.Assign(b);
    return plain;
}

// Counts where two pixel buffers differ and names the first such pixel.
std::string Difference(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected,
                       int32_t w) {
    // Different sizes end the comparison here, as the loop below indexes both buffers by the
    // length of the first. An empty result means equal; callers compare with "" so that a failure
    // prints the text.
    if (actual.size() != expected.size()) {
        return "sizes differ";
    }
    size_t count = 0;
    std::string first;
    for (size_t i = 0; i < actual.size(); ++i) {
        if (actual[i] != expected[i]) {
            if (count++ == 0) {
                // Four bytes make a pixel: at a width of 41, byte 166 is channel 2 of pixel 41,
                // which is x=0 y=1. A wrong w would leave the count right but name the wrong
                // place.
                const size_t pixel = i / 4;
                first = "x=" + std::to_string(pixel % w) + " y=" + std::to_string(pixel / w) +
                        " channel " + std::to_string(i % 4) + ": " + std::to_string(actual[i]) +
                        " instead of " + std::to_string(expected[i]);
            }
        }
    }
    return count == 0 ? "" : std::to_string(count) + " bytes differ, first " + first;
}

TEST(SmoothBitmap, EqualsTheWrittenAlgorithmOnRandomPicturesAndSizes) {
    struct Case {
        int32_t sw, sh, w, h;
    };
    // The fixed sizes mix enlarging and reducing, also in opposite directions within one case, and
    // some keep one side unchanged while the other is scaled.
    std::vector<Case> cases = {{2, 2, 3, 3},
                               {2, 2, 2, 5},
                               {2, 7, 2, 3},
                               {5, 2, 9, 2},
                               {2, 2, 97, 61},
                               {3, 3, 5, 5},
                               {4, 4, 5, 5},
                               {4, 3, 7, 5},
                               {7, 5, 1025, 9},
                               {9, 4, 17, 1026},
                               {31, 17, 2, 2},
                               {64, 48, 127, 95},
                               {101, 77, 33, 29},
                               {13, 11, 12, 10},
                               {1000, 9, 3, 4},
                               {5, 600, 7, 41}, // strong reductions skip source pixels
                               // large enough to be scaled on several threads
                               {97, 61, 801, 403},
                               {1201, 901, 600, 450},
                               {640, 480, 513, 511}};
    std::mt19937 sizes(20240);
    // Gives 2 up to and including limit: for 40 the remainder runs from 0 to 38. A side of 1 is
    // left out because it takes the plain stretch, which has its own test.
    auto side = [&](int32_t limit) { return 2 + static_cast<int32_t>(sizes() % (limit - 1)); };
    for (int i = 0; i < 150; ++i) {
        // A brace list is evaluated from left to right, so the four draws fall to the same sides
        // with each compiler.
        cases.push_back({side(40), side(40), side(90), side(90)});
    }
    uint32_t seed = 1;
    for (const Case& c : cases) {
        // An unchanged size takes the plain stretch and would not test the scaling.
        if (c.sw == c.w && c.sh == c.h) {
            continue;
        }
        for (bool smooth : {false, true}) {
            const TSmoothBitmap picture = MakePicture(c.sw, c.sh, seed++, smooth);
            // Gradients go to a 24-bit canvas and noise to a 32-bit one, so both depths run at
            // each size. The assertion ends the test at the first bad case.
            ASSERT_EQ(Difference(Drawn(picture, c.w, c.h, smooth ? pf24bit : pf32bit),
                                 ReferenceSmoothScale(picture, c.w, c.h), c.w),
                      "")
                << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h << (smooth ? " smooth" : "");
        }
    }
}

TEST(SmoothBitmap, TakesThePlainStretchWhereTheSmoothPathDoesNotApply) {
    struct Case {
        const char* name;
        TPixelFormat format;
        bool smooth;
        int32_t sw, sh, w, h;
    };
    // Each row but the last breaks a single condition of the smooth path, so a check that went
    // missing shows up under its own name.
    const Case cases[] = {
        {"own size", pf24bit, true, 6, 5, 6, 5},       {"8 bits", pf8bit, true, 6, 5, 11, 9},
        {"32 bits", pf32bit, true, 6, 5, 11, 9},       {"16 bits", pf16bit, true, 6, 5, 11, 9},
        {"smooth off", pf24bit, false, 6, 5, 11, 9},   {"source 1 wide", pf24bit, true, 1, 5, 4, 9},
        {"source 1 high", pf24bit, true, 6, 1, 11, 3}, {"target 1 wide", pf24bit, true, 6, 5, 1, 9},
        {"target 1 high", pf24bit, true, 6, 5, 11, 1}, {"both sides 1", pf24bit, true, 1, 1, 4, 4},
    };
    for (const Case& c : cases) {
        TSmoothBitmap picture = MakePicture(c.sw, c.sh, 7);
        // Converts the finished 24-bit picture; the plain copy below is taken afterwards and so
        // has the same converted pixels.
        picture.SetPixelFormat(c.format);
        picture.Smooth = c.smooth;
        int rows = 0;
        int done = 0;
        // On the smooth path the rows would now go to the receiver and leave the canvas empty. The
        // plain stretch must ignore the receiver and draw.
        picture.UseRowProc = true;
        picture.RowProc = [&](const TSmoothBitmap&, int32_t, TBitmap&) { ++rows; };
        picture.OnScaleDone = [&](const TSmoothBitmap&, const std::string&) { ++done; };
        EXPECT_EQ(
            Difference(Drawn(picture, c.w, c.h), Drawn(AsPlainBitmap(picture), c.w, c.h), c.w), "")
            << c.name;
        EXPECT_EQ(rows, 0) << c.name;
        EXPECT_EQ(done, 0) << c.name;
    }
    // The device format counts as 24 bits and is scaled smoothly.
    TSmoothBitmap device = MakePicture(6, 5, 7);
    device.SetPixelFormat(pfDevice);
    EXPECT_EQ(Difference(Drawn(device, 11, 9), ReferenceSmoothScale(device, 11, 9), 11), "");
}

// With two source pixels and three target pixels the middle one lies exactly halfway, so each
// blended value is a plain mean and exact halves show the rounding to the even neighbour.
TEST(SmoothBitmap, EnlargingTwoByTwoPutsRoundedMeansBetweenThePixels) {
    TSmoothBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(2, 2);
    // Channel sums 25 and 23 give the halves 12.5 and 11.5: both go to 12.
    picture.SetPixel(0, 0, RGBColor(10, 11, 200));
    picture.SetPixel(1, 0, RGBColor(15, 12, 100));
    picture.SetPixel(0, 1, RGBColor(13, 0, 255));
    picture.SetPixel(1, 1, RGBColor(0, 0, 0));
    TBitmap target = MakeCanvasBitmap(pf24bit, 3, 3);
    target.Canvas().StretchDraw(Rect(0, 0, 3, 3), picture);
    EXPECT_EQ(target.GetPixel(1, 0), RGBColor(12, 12, 150));
    // Vertical means: 11.5 goes to 12, 5.5 to 6 and 227.5 to 228.
    EXPECT_EQ(target.GetPixel(0, 1), RGBColor(12, 6, 228));
    // The bottom row maps onto the last source row, taken as upper and lower row at once.
    EXPECT_EQ(target.GetPixel(0, 2), RGBColor(13, 0, 255));
    // Here 6.5 goes down to 6 while 127.5 goes up to 128, which always rounding up would miss.
    EXPECT_EQ(target.GetPixel(1, 2), RGBColor(6, 0, 128));
    // The last column comes from each row's own right-hand pixel, blended vertically.
    EXPECT_EQ(target.GetPixel(2, 0), RGBColor(15, 12, 100));
    // 7.5 goes to 8; the other two means, 6 and 50, are exact.
    EXPECT_EQ(target.GetPixel(2, 1), RGBColor(8, 6, 50));
    EXPECT_EQ(target.GetPixel(2, 2), RGBColor(0, 0, 0));
}

TEST(SmoothBitmap, TheThreeOutputModesGiveTheSamePixels) {
    const TSmoothBitmap source = MakePicture(23, 17, 99);
    // Left, top, width and height: the rectangle covers x from 5 to 45 and y from 3 to 31.
    const TRect rect = Bounds(5, 3, 41, 29);
    const std::vector<uint8_t> expected = ReferenceSmoothScale(source, 41, 29);

    // Whole-picture buffer and row-by-row onto the canvas, both at the rectangle's place.
    for (bool buffered : {true, false}) {
        TSmoothBitmap picture(source);
        picture.Buffered = buffered;
        TBitmap canvas = MakeCanvasBitmap(pf32bit, 50, 40);
        canvas.Canvas().StretchDraw(rect, picture);
        TBitmap placed = MakeCanvasBitmap(pf32bit, 41, 29);
        // Cuts the drawn part out to the origin so that its rows line up with the reference, which
        // knows nothing of the offset.
        placed.Canvas().CopyFrom(canvas, rect, TPoint{0, 0});
        EXPECT_EQ(Difference(RowsOf(placed), expected, 41), "") << "buffered " << buffered;
        // This pixel touches the left edge of the rectangle, and the next one its lower right
        // corner from outside. Both must be untouched.
        EXPECT_EQ(canvas.GetPixel(4, 3), Backdrop);
        EXPECT_EQ(canvas.GetPixel(46, 32), Backdrop);
    }

    // Rows handed over in order, one W x 1 bitmap each, and nothing drawn.
    for (bool buffered : {true, false}) {
        TSmoothBitmap picture(source);
        picture.Buffered = buffered;
        picture.UseRowProc = true;
        std::vector<uint8_t> rows;
        int32_t next = 0;
        picture.RowProc = [&](const TSmoothBitmap& sender, int32_t row, TBitmap& rowBitmap) {
            EXPECT_EQ(&sender, &picture);
            // Checks the order as the rows arrive; the bytes collected below would only show that
            // something is wrong.
            EXPECT_EQ(row, next++);
            EXPECT_EQ(rowBitmap.Width(), 41);
            EXPECT_EQ(rowBitmap.Height(), 1);
            // The bytes are copied out before the row bitmap is resized below.
            const std::vector<uint8_t> bytes = RowsOf(rowBitmap);
            rows.insert(rows.end(), bytes.begin(), bytes.end());
            // A receiver that spoils the row bitmap does not spoil the next row.
            rowBitmap.SetSize(3, 2);
        };
        TBitmap canvas = MakeCanvasBitmap(pf32bit, 50, 40);
        canvas.Canvas().StretchDraw(rect, picture);
        // 29 rows of 41 * 4 bytes are expected, so a missing or extra row is reported as differing
        // sizes.
        EXPECT_EQ(Difference(rows, expected, 41), "") << "buffered " << buffered;
        EXPECT_EQ(Difference(RowsOf(canvas), RowsOf(MakeCanvasBitmap(pf32bit, 50, 40)), 50), "");
    }
}

// The reference rows as a 32-bit bitmap.
TBitmap ReferenceBitmap(const TSmoothBitmap& source, int32_t w, int32_t h) {
    const std::vector<uint8_t> rows = ReferenceSmoothScale(source, w, h);
    TBitmap b;
    b.SetPixelFormat(pf32bit);
    b.SetSize(w, h);
    for (int32_t y = 0; y < h; ++y) {
        // The reference rows follow each other without padding, so row y starts at y * w * 4.
        b.WriteRowBGRX(y, rows.data() + static_cast<size_t>(y) * w * 4);
    }
    return b;
}

TEST(SmoothBitmap, LandsOnEveryKindOfCanvasAsTheWholeScaledPictureCopiedThere) {
    const TSmoothBitmap picture = MakePicture(13, 9, 21);
    const TBitmap scaled = ReferenceBitmap(picture, 41, 29);
    // Partly outside the canvas on every side, inside, and wholly outside.
    for (const TRect& rect : {Bounds(-7, -4, 41, 29), Bounds(3, 2, 41, 29), Bounds(31, 5, 41, 29),
                              Bounds(-50, 0, 41, 29)}) {
        for (TPixelFormat format : {pf24bit, pf32bit, pf16bit, pf8bit}) {
            TBitmap canvas = MakeCanvasBitmap(format, 36, 24);
            canvas.Canvas().StretchDraw(rect, picture);
            TBitmap expected = MakeCanvasBitmap(format, 36, 24);
            // The expected canvas gets a clipped copy of the finished 32-bit picture, converted on
            // the way. Clipping must therefore not shift the scaling: at -7,-4 the canvas corner
            // shows pixel 7,4 of the scaled picture.
            expected.Canvas().CopyFrom(scaled, Rect(0, 0, 41, 29), TPoint{rect.Left, rect.Top});
            EXPECT_EQ(Difference(RowsOf(canvas), RowsOf(expected), 36), "")
                << format << " at " << rect.Left << "," << rect.Top;
        }
    }

    // Drawn onto its own canvas, the picture is scaled from what it was before.
    TSmoothBitmap self = MakePicture(30, 20, 22);
    // The reference and the copy below must be made before the draw, because the draw overwrites
    // part of its own source.
    const TBitmap selfScaled = ReferenceBitmap(self, 17, 11);
    TBitmap expected(self);
    expected.Canvas().CopyFrom(selfScaled, Rect(0, 0, 17, 11), TPoint{4, 3});
    self.Canvas().StretchDraw(Bounds(4, 3, 17, 11), self);
    EXPECT_EQ(Difference(RowsOf(self), RowsOf(expected), 30), "");
}

TEST(SmoothBitmap, DrawsNothingIntoAnEmptyRectangleOrWithoutARowReceiver) {
    TSmoothBitmap picture = MakePicture(8, 6, 3);
    int done = 0;
    picture.OnScaleDone = [&](const TSmoothBitmap&, const std::string&) { ++done; };
    const std::vector<uint8_t> untouched = RowsOf(MakeCanvasBitmap(pf24bit, 20, 20));
    // No width, no height, and both sides reversed.
    for (const TRect& r : {Rect(4, 4, 4, 9), Rect(4, 4, 9, 4), Rect(9, 9, 4, 4)}) {
        TBitmap canvas = MakeCanvasBitmap(pf24bit, 20, 20);
        EXPECT_NO_THROW(canvas.Canvas().StretchDraw(r, picture));
        EXPECT_EQ(Difference(RowsOf(canvas), untouched, 20), "");
    }
    EXPECT_EQ(done, 0);

    // With UseRowProc but no receiver the scaling runs and nothing is drawn.
    picture.UseRowProc = true;
    TBitmap canvas = MakeCanvasBitmap(pf24bit, 20, 20);
    canvas.Canvas().StretchDraw(Rect(0, 0, 17, 13), picture);
    EXPECT_EQ(Difference(RowsOf(canvas), untouched, 20), "");
    // The counter was still zero after the empty rectangles, so this one report comes from the
    // draw without a receiver.
    EXPECT_EQ(done, 1);
}

TEST(SmoothBitmap, ReportsTheScalingTimeAfterACompletedScaling) {
    TSmoothBitmap picture = MakePicture(8, 6, 4);
    std::vector<std::string> texts;
    picture.OnScaleDone = [&](const TSmoothBitmap& sender, const std::string& elapsed) {
        EXPECT_EQ(&sender, &picture);
        texts.push_back(elapsed);
    };
    TBitmap canvas = MakeCanvasBitmap(pf24bit, 30, 30);
    canvas.Canvas().StretchDraw(Rect(0, 0, 30, 30), picture);
    // The second draw runs row by row, so both ways of drawing must report their time.
    picture.Buffered = false;
    canvas.Canvas().StretchDraw(Rect(0, 0, 3, 2), picture);
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& text : texts) {
        // Hours, minutes and seconds have two digits, but the milliseconds carry no leading zeros:
        // 7 ms ends in ".7", not ".007".
        EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d\d:\d\d:\d\d\.(0|[1-9]\d{0,2}))")))
            << text;
    }
}

TEST(SmoothBitmap, ABufferedScalingThatFailsFallsBackToThePlainStretch) {
    // A target beyond the largest bitmap cannot get its buffer (an 8-bit canvas takes the
    // scaled picture through one).
    TSmoothBitmap picture = MakePicture(8, 6, 5);
    int done = 0;
    picture.OnScaleDone = [&](const TSmoothBitmap&, const std::string&) { ++done; };
    const struct {
        TPixelFormat format;
        TRect rect;
    } cases[] = {{pf8bit, Rect(0, 0, 20000, 20000)},
                 {pf24bit, Rect(0, 0, 1 << 30, 30)},
                 {pf8bit, Rect(-5, 0, 1 << 30, 30)}};
    for (const auto& [format, huge] : cases) {
        TBitmap smooth = MakeCanvasBitmap(format, 40, 30);
        TBitmap plain = MakeCanvasBitmap(format, 40, 30);
        EXPECT_NO_THROW(smooth.Canvas().StretchDraw(huge, picture));
        plain.Canvas().StretchDraw(huge, AsPlainBitmap(picture));
        // The canvas must equal the plain stretch exactly, so no part of an abandoned smooth
        // scaling may remain on it.
        EXPECT_EQ(Difference(RowsOf(smooth), RowsOf(plain), 40), "");
    }
    // Neither the failed scaling nor the plain stretch that replaces it counts as completed.
    EXPECT_EQ(done, 0);
}

TEST(SmoothBitmap, AFailureInTheRowModesReachesTheCallerAfterTheRowsSoFar) {
    TSmoothBitmap picture = MakePicture(8, 6, 6);
    int done = 0;
    picture.OnScaleDone = [&](const TSmoothBitmap&, const std::string&) { ++done; };
    // Buffered keeps its default of true here, yet an exception from the receiver must not lead to
    // the plain stretch.
    picture.UseRowProc = true;
    std::vector<int32_t> delivered;
    picture.RowProc = [&](const TSmoothBitmap&, int32_t row, TBitmap&) {
        // Noted before the throw, so the failing row is in the list as well. The other 9 of the 13
        // rows must never arrive.
        delivered.push_back(row);
        if (row == 3) {
            throw EInOutError(5, "Band nicht gesendet");
        }
    };
    TBitmap canvas = MakeCanvasBitmap(pf24bit, 20, 20);
    EXPECT_THROW(canvas.Canvas().StretchDraw(Rect(0, 0, 17, 13), picture), EInOutError);
    EXPECT_EQ(delivered, (std::vector<int32_t>{0, 1, 2, 3}));

    // Row by row onto the canvas: a row bitmap that cannot be made is an error too.
    picture.UseRowProc = false;
    picture.Buffered = false;
    // The same rectangle falls back quietly while Buffered is on. Without it the failure reaches
    // the caller.
    EXPECT_THROW(canvas.Canvas().StretchDraw(Rect(0, 0, 1 << 30, 30), picture), EOutOfMemory);
    EXPECT_EQ(done, 0);
}

TEST(SmoothBitmap, AssignAndCloneCarryTheSmoothFlagOnly) {
    TSmoothBitmap rough = MakePicture(4, 3, 8);
    // The settings here are the opposite of their defaults, so one that is carried over by mistake
    // shows in the copy.
    rough.Smooth = false;
    rough.Buffered = false;
    rough.UseRowProc = true;
    rough.RowProc = [](const TSmoothBitmap&, int32_t, TBitmap&) {};

    TSmoothBitmap target;
    target.Assign(rough);
    EXPECT_FALSE(target.Smooth);
    EXPECT_TRUE(target.Buffered);
    EXPECT_FALSE(target.UseRowProc);
    EXPECT_FALSE(target.RowProc);
    EXPECT_EQ(RowsOf(target), RowsOf(rough));

    // From a plain bitmap the receiver keeps its flag.
    target.Assign(AsPlainBitmap(MakePicture(5, 5, 9)));
    EXPECT_FALSE(target.Smooth);
    EXPECT_EQ(target.Width(), 5);

    const std::unique_ptr<TGraphic> clone = rough.Clone();
    // Clone returns the base type, so the cast both checks the real type and gives access to the
    // flags.
    const auto* copy = dynamic_cast<const TSmoothBitmap*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->Smooth);
    EXPECT_TRUE(copy->Buffered);
    EXPECT_FALSE(copy->RowProc);
    EXPECT_EQ(RowsOf(*copy), RowsOf(rough));
    EXPECT_STREQ(copy->ClassName(), "TSmoothBitmap");
}

TEST(SmoothBitmap, IsRegisteredForBitmapFilesAfterThePlainBitmap) {
    TPictureFormatList list;
    // The order matters: the smooth format is registered second, and Find must still return it for
    // the extension.
    RegisterStandardPictureFormats(list);
    RegisterSmoothBitmapFormat(list);
    const TPictureFormat* format = list.Find("BMP");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->Description, "Bitmaps");
    const std::unique_ptr<TGraphic> graphic = format->Create();
    // Only the created object tells which class stands behind the entry. It must also start with
    // smoothing switched on.
    const auto* smooth = dynamic_cast<TSmoothBitmap*>(graphic.get());
    ASSERT_NE(smooth, nullptr);
    EXPECT_TRUE(smooth->Smooth);
}

} // namespace
} // namespace vistrel
