/*
 * Checks the BMP reader and writer against files put together byte by byte. A BmpFile describes
 * the headers, palette and stored pixels, BuildBMP turns it into bytes, and ReadBMP must give the
 * expected format and colours or throw EInvalidGraphic. The writer is checked by reading its
 * output back and by looking at single header fields. Most pictures share a 3x2 set of six
 * colours, so a swapped channel, row or column shows up as a wrong pixel.
 */
#include "platform/graphics/bmp_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "tests/platform/bmp_fixture.h"

namespace vistrel {
namespace {

using testing::BmpFile;
using testing::BuildBMP;

constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clBlue0 = RGBColor(0, 0, 255);
constexpr TColor clRed0 = RGBColor(255, 0, 0);
constexpr TColor clGrey = RGBColor(128, 128, 128);

// Top row red, green, blue; bottom row white, black, yellow.
const std::vector<TColor> SixColours = {clRed0, clLime, clBlue0, clWhite, clBlack, clYellow};

// Stores each value low byte first, 0x7FE0 as E0 7F, and then adds the zero bytes that fill the
// row. Three pixels take 6 bytes, so a row needs a pad of 2 to reach 8.
std::vector<uint8_t> Le16(std::initializer_list<uint16_t> values, size_t pad) {
    std::vector<uint8_t> out;
    for (uint16_t v : values) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    out.resize(out.size() + pad, 0);
    return out;
}

// Low byte first as well: 0x00FFFF becomes FF FF 00 00. Pixels of 32 bits fill whole 4-byte units,
// so there is no padding to add.
std::vector<uint8_t> Le32(std::initializer_list<uint32_t> values) {
    std::vector<uint8_t> out;
    for (uint32_t v : values) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    return out;
}

// Puts two stored rows together. In a bottom-up file the first argument is the bottom row.
std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Takes the expected colours row by row from the top and derives the height from their number:
// with w = 3, entry 4 is pixel (1, 1). The width must not be 0. A failed ASSERT leaves only this
// helper, so the calling test goes on with its next case.
void ExpectPixels(const TBitmap& b, int32_t w, const std::vector<TColor>& expected,
                  const std::string& name) {
    ASSERT_EQ(b.Width(), w) << name;
    ASSERT_EQ(b.Height(), static_cast<int32_t>(expected.size()) / w) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
        const int32_t x = static_cast<int32_t>(i) % w;
        const int32_t y = static_cast<int32_t>(i) / w;
        EXPECT_EQ(b.GetPixel(x, y), expected[i]) << name << " at " << x << "," << y;
    }
}

TEST(BmpReader, EveryUncompressedVariantGivesItsPixelsInTheRightFormat) {
    struct Case {
        std::string name;
        BmpFile file;
        TPixelFormat format;
        // Cases whose palette or masks are meant to show other colours give their own list. The
        // others must all decode to the same picture.
        std::vector<TColor> expected = SixColours;
    };
    // Rows are stored bottom-up unless the height is negative.
    const std::vector<uint8_t> rows8 = {3, 4, 5, 0, 0, 1, 2, 0};
    // Each pixel is stored blue, green, red, so yellow is 0, 255, 255. Three pixels make 9 bytes,
    // and 3 zero bytes fill the row to 12.
    const std::vector<uint8_t> rows24 = {255, 255, 255, 0, 0,   0, 0,   255, 255, 0, 0, 0,
                                         0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0};
    // The fourth byte of each pixel is unused here, and 12 bytes a row need no padding.
    const std::vector<uint8_t> rows32 = {255, 255, 255, 0, 0, 0,   0, 0, 0,   255, 255, 0,
                                         0,   0,   255, 0, 0, 255, 0, 0, 255, 0,   0,   0};
    std::vector<Case> cases;
    // The leftmost pixel is the highest bit: 0xC0 starts with 1, 1, 0, giving blue, blue, red in
    // the bottom row, and 0x40 starts with 0, 1, 0 for the top row.
    cases.push_back(
        {"1 bit",
         {.bits = 1, .palette = {clRed0, clBlue0}, .pixels = {0xC0, 0, 0, 0, 0x40, 0, 0, 0}},
         pf1bit,
         {clRed0, clBlue0, clRed0, clBlue0, clBlue0, clRed0}});
    // 0xC4 splits into 3, 0, 1 and an unused 0, and 0x18 into 0, 1, 2 and an unused 0. The bitmap
    // has no 2-bit format, so the indexes have to be widened to 4 bits.
    cases.push_back({"2 bits",
                     {.bits = 2,
                      .palette = {clRed0, clLime, clBlue0, clWhite},
                      .pixels = {0xC4, 0, 0, 0, 0x18, 0, 0, 0}},
                     pf4bit,
                     {clRed0, clLime, clBlue0, clWhite, clRed0, clLime}});
    // The high nibble is the left pixel: 0x34 0x50 holds the indexes 3, 4, 5 and one unused
    // nibble.
    cases.push_back({"4 bits, 6 colours used",
                     {.bits = 4,
                      .colorsUsed = 6,
                      .palette = SixColours,
                      .pixels = {0x34, 0x50, 0, 0, 0x01, 0x20, 0, 0}},
                     pf4bit});
    cases.push_back(
        {"8 bits", {.bits = 8, .colorsUsed = 6, .palette = SixColours, .pixels = rows8}, pf8bit});
    // With an offset of 0 the reader has to work out where the pixels start: 14 + 40 bytes of
    // headers and 6 palette entries of 4 bytes give 78.
    cases.push_back(
        {"8 bits, pixels right after the palette (no offset)",
         {.bits = 8, .colorsUsed = 6, .palette = SixColours, .pixels = rows8, .packed = true},
         pf8bit});
    // Without masks, 16 bits mean 5 bits a channel with the top bit unused: 0x7FE0 has red and
    // green full and blue 0, which is yellow.
    cases.push_back(
        {"16 bits 5-5-5",
         {.bits = 16,
          .pixels = Join(Le16({0x7FFF, 0, 0x7FE0}, 2), Le16({0x7C00, 0x03E0, 0x001F}, 2))},
         pf15bit});
    // These masks match pf16bit exactly, so the picture must keep that format and not be widened.
    cases.push_back(
        {"16 bits 5-6-5 bit fields",
         {.bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = Join(Le16({0xFFFF, 0, 0xFFE0}, 2), Le16({0xF800, 0x07E0, 0x001F}, 2))},
         pf16bit});
    // No bitmap format has 4 bits a channel, so the pixels are widened to 24 bits. A full channel
    // of 15 must become 255, not 240.
    cases.push_back(
        {"16 bits 4-4-4 bit fields",
         {.bits = 16,
          .compression = 3,
          .masks = {0x0F00, 0x00F0, 0x000F},
          .pixels = Join(Le16({0x0FFF, 0, 0x0FF0}, 2), Le16({0x0F00, 0x00F0, 0x000F}, 2))},
         pf24bit});
    cases.push_back({"24 bits", {.bits = 24, .pixels = rows24}, pf24bit});
    cases.push_back({"32 bits", {.bits = 32, .pixels = rows32}, pf32bit});
    // Red sits in the lowest byte here, so 0x0000FF is red and 0x00FFFF yellow. The result is
    // still pf32bit, so the channels have to be put into the bitmap's own order.
    cases.push_back({"32 bits, R-G-B-X bit fields",
                     {.bits = 32,
                      .compression = 3,
                      .masks = {0x0000FF, 0x00FF00, 0xFF0000},
                      .pixels = Le32({0xFFFFFF, 0, 0x00FFFF, 0x0000FF, 0x00FF00, 0xFF0000})},
                     pf32bit});
    // Channels wider than 8 bits are scaled down: 1023 becomes 255, and 512 becomes 128, the grey
    // in the middle of the top row. The fourth mask covers the two top bits, which must not leak
    // into red.
    cases.push_back({"32 bits, 10-10-10-2 alpha bit fields",
                     {.bits = 32,
                      .compression = 6,
                      .masks = {0x3FF00000, 0x000FFC00, 0x3FF, 0xC0000000},
                      .pixels = Le32({0x3FFFFFFF, 0, 0x3FFFFC00, 0x3FF00000,
                                      (512u << 20) | (512u << 10) | 512u, 0x3FF})},
                     pf32bit,
                     {clRed0, clGrey, clBlue0, clWhite, clBlack, clYellow}});
    // This short header has no colour count and its palette entries take 3 bytes. The pixels start
    // at 14 + 12 + 18 = 44, which leaves room for 6 entries and not for the full 256.
    cases.push_back({"OS/2 1.x header, palette shortened by the pixel offset",
                     {.headerSize = 12, .bits = 8, .palette = SixColours, .pixels = rows8},
                     pf8bit});
    cases.push_back(
        {"OS/2 2.x header",
         {.headerSize = 64, .bits = 8, .colorsUsed = 6, .palette = SixColours, .pixels = rows8},
         pf8bit});
    // The masks lie inside the 108-byte header, so the pixels follow it directly. Skipping another
    // 12 bytes for masks would lose the start of the bottom row.
    cases.push_back(
        {"V4 header with its masks",
         {.headerSize = 108,
          .bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .pixels = Join(Le16({0xFFFF, 0, 0xFFE0}, 2), Le16({0xF800, 0x07E0, 0x001F}, 2))},
         pf16bit});
    cases.push_back({"V5 header", {.headerSize = 124, .bits = 24, .pixels = rows24}, pf24bit});
    // A height of -2 means two rows with the top one first, so the data begins with red, 0, 0,
    // 255, and the bitmap's height must come out as 2.
    cases.push_back(
        {"top-down rows",
         {.height = -2, .bits = 24, .pixels = {0,   0,   255, 0, 255, 0, 255, 0,   0,   0, 0, 0,
                                               255, 255, 255, 0, 0,   0, 0,   255, 255, 0, 0, 0}},
         pf24bit});
    for (const Case& c : cases) {
        TBitmap b;
        ASSERT_NO_THROW(ReadBMP(BuildBMP(c.file), b)) << c.name;
        EXPECT_EQ(b.PixelFormat(), c.format) << c.name;
        ExpectPixels(b, 3, c.expected, c.name);
    }
}

TEST(BmpReader, IndexedPicturesKeepTheFilesPaletteWithItsLength) {
    TBitmap b;
    ReadBMP(BuildBMP({.bits = 8,
                      .colorsUsed = 6,
                      .palette = SixColours,
                      .pixels = {3, 4, 5, 0, 0, 1, 2, 0}}),
            b);
    // The palette must not be filled up to 256 entries.
    ASSERT_EQ(b.Palette().size(), 6u);
    EXPECT_EQ(b.Palette()[5], (TPaletteEntry{255, 255, 0, 0}));
    EXPECT_EQ(b.ScanLine(1)[2], 5); // the index itself, not a colour
}

TEST(BmpReader, ThirtyTwoBitPixelsKeepTheirFourthByte) {
    TBitmap b;
    ReadBMP(BuildBMP({.width = 1, .height = 1, .bits = 32, .pixels = {1, 2, 3, 0x80}}), b);
    EXPECT_EQ(b.ScanLine(0)[3], 0x80);
}

// Palette for the run-length cases: black, red, green, blue.
const std::vector<TColor> RlePalette = {clBlack, clRed0, clLime, clBlue0};

TEST(BmpReader, RunLength8WithAbsoluteRunsDeltaAndEndOfBitmap) {
    const std::vector<uint8_t> rle = {
        0x02, 0x01,                         // bottom row: two reds
        0x00, 0x03, 0x02, 0x03, 0x01, 0x00, // absolute: green, blue, red (beyond the edge), pad
        0x00, 0x00,                         // end of line
        0x00, 0x02, 0x01, 0x01,             // delta: one right, one up (middle row stays 0)
        0x01, 0x02,                         // one green in the top row at x = 1
        0x00, 0x01,                         // end of bitmap
        0x05, 0x03,                         // ignored
    };
    TBitmap b;
    // After the end of line the position is the start of the middle row. The delta moves it to x =
    // 1 in the top row, so the single green pixel lands there and everything skipped keeps index
    // 0, which is black.
    ReadBMP(BuildBMP({.width = 4,
                      .height = 3,
                      .bits = 8,
                      .compression = 1,
                      .palette = RlePalette,
                      .pixels = rle}),
            b);
    EXPECT_EQ(b.PixelFormat(), pf8bit);
    ExpectPixels(b, 4,
                 {clBlack, clLime, clBlack, clBlack, clBlack, clBlack, clBlack, clBlack, clRed0,
                  clRed0, clLime, clBlue0},
                 "RLE8");
}

// A run repeats its two nibbles in turn, so 0x05 0x12 gives 1, 2, 1, 2, 1. The absolute run takes
// 3, 1, 2 from 0x31 0x20 and leaves the last nibble unused. No end mark follows, and the two
// pixels still open stay black.
TEST(BmpReader, RunLength4AlternatesNibblesAndDataCutShortLeavesIndexZero) {
    const std::vector<uint8_t> rle = {
        0x05, 0x12,             // bottom row: red, green, red, green, red
        0x00, 0x00,             // end of line
        0x00, 0x03, 0x31, 0x20, // absolute: blue, red, green; then the data just ends
    };
    TBitmap b;
    ReadBMP(BuildBMP({.width = 5,
                      .height = 2,
                      .bits = 4,
                      .compression = 2,
                      .palette = RlePalette,
                      .pixels = rle}),
            b);
    EXPECT_EQ(b.PixelFormat(), pf4bit);
    ExpectPixels(
        b, 5, {clBlue0, clRed0, clLime, clBlack, clBlack, clRed0, clLime, clRed0, clLime, clRed0},
        "RLE4");
}

TEST(BmpReader, RunLengthCutInsideAnAbsoluteRunOrBySizeImageStopsThere) {
    struct Case {
        std::string name;
        std::vector<uint8_t> rle;
        uint32_t sizeImage;
        std::vector<TColor> expected;
    };
    // A size image of 0 sets no limit, while 2 ends the data after the first pair, so the two reds
    // behind it are not drawn. In the last case 9 reds are cut to the 4 that fit, and the delta
    // goes 9 rows up, past the only row, so the run after it draws nothing.
    const Case cases[] = {
        {"absolute run of 5 with 2 bytes",
         {0x00, 0x05, 0x01, 0x02},
         0,
         {clRed0, clLime, clBlack, clBlack}},
        {"size image ends the data",
         {0x02, 0x03, 0x02, 0x01},
         2,
         {clBlue0, clBlue0, clBlack, clBlack}},
        {"delta without its bytes",
         {0x01, 0x01, 0x00, 0x02, 0x01},
         0,
         {clRed0, clBlack, clBlack, clBlack}},
        {"run past the edge and rows past the top",
         {0x09, 0x01, 0x00, 0x02, 0x00, 0x09, 0x02, 0x02},
         0,
         {clRed0, clRed0, clRed0, clRed0}},
    };
    for (const Case& c : cases) {
        TBitmap b;
        ReadBMP(BuildBMP({.width = 4,
                          .height = 1,
                          .bits = 8,
                          .compression = 1,
                          .sizeImage = c.sizeImage,
                          .palette = RlePalette,
                          .pixels = c.rle}),
                b);
        ExpectPixels(b, 4, c.expected, c.name);
    }
}

TEST(BmpWriter, EveryFormatRoundTripsWithItsPaletteAndPixels) {
    const TColor colours[] = {clRed0, clLime, clBlue0, clWhite, clBlack, clYellow, clGrey};
    for (TPixelFormat f : {pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfDevice}) {
        TBitmap b;
        b.SetPixelFormat(f);
        b.SetSize(37, 5); // odd width: rows need padding
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 37; ++x) {
                // Each row starts two colours further on: (5, 1) gives 7 % 7 = 0, red again. A row
                // read at the wrong place would therefore not look right by chance.
                b.SetPixel(x, y, colours[(x + 2 * y) % 7]);
            }
        }
        std::vector<uint8_t> file;
        WriteBMP(b, file);
        TBitmap back;
        ReadBMP(file, back);
        // A BMP stores a bit count and no device format, so pfDevice comes back as the pf24bit it
        // was written with.
        EXPECT_EQ(back.PixelFormat(), f == pfDevice ? pf24bit : f) << f;
        EXPECT_EQ(back.Palette(), b.Palette()) << f;
        for (int32_t y = 0; y < 5; ++y) {
            for (int32_t x = 0; x < 37; ++x) {
                // Compared with the bitmap and not with the colours set, because SetPixel has
                // already reduced them to what the format can hold.
                ASSERT_EQ(back.GetPixel(x, y), b.GetPixel(x, y)) << f << " at " << x << "," << y;
            }
        }
    }
}

TEST(BmpWriter, WritesAnInfoHeaderWithBottomUpRowsAndTheFormatsCompression) {
    struct Case {
        TPixelFormat format;
        uint16_t bits;
        uint32_t compression;
        uint32_t offBits;
    };
    // The pixels start after 14 bytes of file header, 40 of info header and 4 for each palette
    // entry: 62 for pf1bit and 1078 for pf8bit. Only pf16bit needs masks, 3 of 4 bytes, and so
    // starts at 66.
    const Case cases[] = {{pf1bit, 1, 0, 14 + 40 + 2 * 4}, {pf8bit, 8, 0, 14 + 40 + 256 * 4},
                          {pf15bit, 16, 0, 14 + 40},       {pf16bit, 16, 3, 14 + 40 + 12},
                          {pf24bit, 24, 0, 14 + 40},       {pf32bit, 32, 0, 14 + 40}};
    for (const Case& c : cases) {
        TBitmap b;
        b.SetPixelFormat(c.format);
        b.SetSize(2, 2);
        b.SetPixel(0, 1, clBlack);          // bottom-left: first pixel stored
        std::vector<uint8_t> file = {0xAA}; // appended to what is there
        WriteBMP(b, file);
        ASSERT_EQ(file[0], 0xAA);
        // Offsets inside a BMP count from its own first byte, so all checks skip the byte that was
        // there before, and the stored file size must leave it out.
        const uint8_t* h = file.data() + 1;
        const auto u32 = [&](size_t at) {
            // The highest byte is made unsigned first, because a value of 0x80 or more shifted by
            // 24 does not fit a signed int.
            return h[at] | (h[at + 1] << 8) | (h[at + 2] << 16) | (uint32_t(h[at + 3]) << 24);
        };
        EXPECT_EQ(h[0], 'B');
        EXPECT_EQ(u32(2), file.size() - 1) << c.format;
        EXPECT_EQ(u32(10), c.offBits) << c.format;
        EXPECT_EQ(u32(14), 40u);
        EXPECT_EQ(u32(22), 2u); // positive height: bottom-up
        EXPECT_EQ(h[28], c.bits) << c.format;
        EXPECT_EQ(u32(30), c.compression) << c.format;
        if (c.compression == 3) {
            EXPECT_EQ(u32(54), 0xF800u);
            EXPECT_EQ(u32(58), 0x07E0u);
            EXPECT_EQ(u32(62), 0x001Fu);
        }
        // The other three pixels are white, so a first byte of 0 proves that the bottom row is
        // stored first. A top-down file would have 255 here.
        if (c.format == pf24bit) {
            EXPECT_EQ(h[c.offBits], 0); // the black pixel comes first
        }
    }
}

TEST(BmpReader, DamagedFilesAreInvalidGraphics) {
    const std::vector<uint8_t> rows8 = {3, 4, 5, 0, 0, 1, 2, 0};
    const BmpFile good{.bits = 8, .colorsUsed = 6, .palette = SixColours, .pixels = rows8};
    // Changes the description before the file is built, so sizes and offsets derived from it stay
    // consistent and only the chosen field is wrong.
    auto with = [&](auto change) {
        BmpFile f = good;
        change(f);
        return BuildBMP(f);
    };
    // Overwrites bytes of the finished file, for damage that a description cannot express. Byte 10
    // holds the pixel offset and byte 14 the header size. The bytes have to fit into the file, as
    // nothing here checks that.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> file = BuildBMP(good);
        std::copy(bytes.begin(), bytes.end(), file.begin() + at);
        return file;
    };
    struct Case {
        std::string name;
        std::vector<uint8_t> data;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"no BM", patched(0, {'M', 'B'})},
        {"header size 100", with([](BmpFile& f) { f.headerSize = 100; })},
        {"header size 8", patched(14, {8, 0, 0, 0})},
        {"header size beyond the file", patched(14, {0xFF, 0xFF, 0, 0})},
        {"negative width", with([](BmpFile& f) { f.width = -3; })},
        {"smallest height", with([](BmpFile& f) { f.height = INT32_MIN; })},
        {"7 bits", with([](BmpFile& f) { f.bits = 7; })},
        {"unknown compression", with([](BmpFile& f) { f.compression = 9; })},
        {"RLE8 at 4 bits", with([](BmpFile& f) {
             f.bits = 4;
             f.compression = 1;
         })},
        {"bit fields at 24 bits", with([](BmpFile& f) {
             f.bits = 24;
             f.compression = 3;
             f.masks = {1, 2, 4};
         })},
        {"bit fields without their masks", with([](BmpFile& f) {
             // The palette and pixels go too, so the file ends right after the 40-byte header.
             // Otherwise the reader could take their bytes for the masks.
             f.bits = 16;
             f.compression = 3;
             f.palette.clear();
             f.pixels.clear();
         })},
        {"pixel offset beyond the file", patched(10, {0xFF, 0xFF, 0, 0})},
        {"pixel offset inside the header", patched(10, {20, 0, 0, 0})},
        {"huge colour count, no offset", with([](BmpFile& f) {
             // Without an offset the pixel start depends on this count. Multiplied by 4 in 32 bits
             // it would wrap round to 0xFFFFFFFC, so the count has to be limited before it is
             // used.
             f.colorsUsed = 0xFFFFFFFF;
             f.packed = true;
         })},
        {"too few pixels for the size (found before anything is allocated)", with([](BmpFile& f) {
             f.width = 16000;
             f.height = 16000;
         })},
        {"beyond the pixel limit", with([](BmpFile& f) {
             f.width = 30000;
             f.height = 30000;
         })},
        {"run-length beyond the pixel limit", with([](BmpFile& f) {
             // This makes 2^29 pixels. Run-length data may be short for a picture of any size, and
             // 0, 1 is a proper end of bitmap, so only the pixel limit can reject this file.
             f.width = 1 << 16;
             f.height = 1 << 13;
             f.compression = 1;
             f.pixels = {0, 1};
         })},
        {"OS/2 2.x Huffman", with([](BmpFile& f) {
             // In the 64-byte header compression 3 stands for Huffman coding, not for bit fields,
             // so the same number has to be judged together with the header size.
             f.headerSize = 64;
             f.bits = 16;
             f.compression = 3;
         })},
    };
    for (const Case& c : cases) {
        TBitmap b;
        EXPECT_THROW(ReadBMP(c.data, b), EInvalidGraphic) << c.name;
    }
}

TEST(BmpReader, EveryTruncationIsAnInvalidGraphicOrAPictureNeverACrash) {
    // The three files take different paths through the reader: a palette with plain rows, masks
    // inside a long header, and run-length data.
    const std::vector<std::vector<uint8_t>> files = {
        BuildBMP({.bits = 8,
                  .colorsUsed = 6,
                  .palette = SixColours,
                  .pixels = {3, 4, 5, 0, 0, 1, 2, 0}}),
        BuildBMP({.headerSize = 124,
                  .bits = 32,
                  .compression = 3,
                  .masks = {0xFF, 0xFF00, 0xFF0000},
                  .pixels = std::vector<uint8_t>(24, 7)}),
        BuildBMP({.width = 4,
                  .height = 3,
                  .bits = 8,
                  .compression = 1,
                  .palette = RlePalette,
                  .pixels = {0x02, 0x01, 0x00, 0x03, 0x02, 0x03, 0x01, 0x00, 0x00, 0x02, 0x01, 0x01,
                             0x00, 0x01}}),
    };
    for (const auto& file : files) {
        for (size_t length = 0; length < file.size(); ++length) {
            // A copy of exactly the cut length, so the sanitizer sees any read past it.
            const std::vector<uint8_t> cut(file.begin(), file.begin() + length);
            TBitmap b;
            // Both outcomes are accepted, since run-length data may end early and still give a
            // picture. Any other exception leaves the loop and fails the test.
            try {
                ReadBMP(cut, b);
            } catch (const EInvalidGraphic&) {
            }
        }
    }
    // Uncompressed pixels cut short are invalid; only the last row's padding may be missing.
    const std::vector<uint8_t>& first = files[0];
    TBitmap b;
    // The last stored row is 0, 1, 2 and one padding byte. Without the final byte all pixels are
    // still there, but with two bytes gone the index 2 is missing.
    EXPECT_NO_THROW(ReadBMP(std::span(first).first(first.size() - 1), b));
    EXPECT_THROW(ReadBMP(std::span(first).first(first.size() - 2), b), EInvalidGraphic);
}

TEST(BmpReader, AnEmptyPictureRoundTrips) {
    TBitmap empty;
    std::vector<uint8_t> file;
    WriteBMP(empty, file);
    TBitmap back;
    // The target starts with pixels of its own, so it is only empty afterwards if the reader
    // really replaced them.
    back.SetSize(2, 2);
    ReadBMP(file, back);
    EXPECT_TRUE(back.GetEmpty());
}

TEST(BmpReader, TheBitmapClassLoadsAndSavesThroughIt) {
    TBitmap b;
    // The 24 bytes are two rows of 9 pixel bytes and 3 padding bytes. All have the same value, so
    // the test is about the path through the class and not about the order of channels.
    b.LoadFromStream(BuildBMP({.bits = 24, .pixels = std::vector<uint8_t>(24, 0x40)}));
    EXPECT_EQ(b.GetPixel(2, 1), RGBColor(0x40, 0x40, 0x40));
    std::vector<uint8_t> saved;
    b.SaveToStream(saved);
    TBitmap again;
    again.LoadFromStream(saved);
    EXPECT_EQ(again.GetPixel(0, 0), RGBColor(0x40, 0x40, 0x40));
}

} // namespace
} // namespace vistrel
