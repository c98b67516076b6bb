/*
 * Writes PNG files with libpng or byte by byte, loads them into TPngGraphic and compares what it
 * draws on a coloured bitmap with the expected pixels. Pixels lie in a TPngImage with three bytes
 * each, or four when the file has transparency, and its alpha is stored inverted. Graphics
 * assigned from one another share one counted image, so a reload or a failed load through one
 * shows in the others. Chunk, HeaderOnlyPng and the Damaged functions build the files that have to
 * be refused. Further tests cover saving, the block of rows and the registration for the
 * extension.
 */
#include "engine/pictures/formats/png_graphic.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <functional>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "tests/engine/png_fixtures.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::PngFixture;

constexpr TColor Grey(uint8_t v) {
    return RGBColor(v, v, v);
}

// The message of the exception of type E that the call raises.
template <class E> std::string MessageOf(const std::function<void()>& call) {
    // Catches E and what derives from it; another exception passes through and fails the test.
    try {
        call();
    } catch (const E& e) {
        return e.Message;
    }
    // No message reads like this, so a call that raises nothing shows up as a failed comparison.
    return "(no exception)";
}

// A target in one known colour, so that each pixel a drawing touches can be told from the rest.
TBitmap Filled(int32_t width, int32_t height, TColor background) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(width, height);
    b.Canvas().Brush.Color = background;
    b.Canvas().FillRect(Rect(0, 0, width, height));
    return b;
}

// Every pixel of the bitmap outside the rectangle still has the background colour.
void ExpectOnlyInside(const TBitmap& b, const TRect& inside, TColor background) {
    for (int32_t y = 0; y < b.Height(); ++y) {
        for (int32_t x = 0; x < b.Width(); ++x) {
            const bool in =
                x >= inside.Left && x < inside.Right && y >= inside.Top && y < inside.Bottom;
            if (!in) {
                // ASSERT leaves this function at the first wrong pixel, which avoids one message
                // per pixel; the calling test goes on. With an empty rectangle no pixel counts as
                // inside and the whole bitmap is checked.
                ASSERT_EQ(b.GetPixel(x, y), background) << "(" << x << ", " << y << ")";
            }
        }
    }
}

// A picture of w × h with a different colour at every pixel.
PngFixture Gradient(uint32_t w, uint32_t h, bool interlaced = false) {
    PngFixture f{
        .width = w, .height = h, .colorType = PNG_COLOR_TYPE_RGB, .interlaced = interlaced};
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // x * 20 and y * 20 fit a byte up to 12, so pictures of up to 13 pixels a side get
            // distinct colours without wrapping. GradientColor repeats these formulas and has to
            // change with them.
            f.samples.insert(f.samples.end(),
                             {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20),
                              static_cast<uint8_t>(x * 7 + y * 13)});
        }
    }
    return f;
}

TColor GradientColor(int32_t x, int32_t y) {
    return RGBColor(static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20),
                    static_cast<uint8_t>(x * 7 + y * 13));
}

class PngTest : public ::testing::Test {
protected:
    // A second file of the same name replaces the first, which the loops over cases rely on.
    std::string Write(const std::string& name, const PngFixture& f) {
        const std::string fileName = dir.file(name);
        testing::WritePngFixture(fileName, f);
        return fileName;
    }

    testing::TempDir dir;
};

// One file with the colour it is drawn over, the bytes per pixel expected in memory and the
// resulting pixels.
struct DecodeCase {
    const char* name;
    PngFixture file;
    TColor background;
    int32_t bytesPerPixel;
    std::vector<TColor> expected; // row by row
};

TEST_F(PngTest, EveryKindOfPngDrawsAsColourOrBlendedOverTheBackground) {
    // Blending adds the colour's share to the background's. Over white, 200 with file alpha 128
    // gives 200 * 128 / 255 + 127 = 227; over black only the 100 remains. Small grey samples
    // spread over 0 to 255: 0x1B holds 0, 1, 2, 3, which become 0, 85, 170, 255, and a 4-bit 7
    // becomes 7 * 17 = 119. The 16-bit samples repeat their high byte in the low one, so dropping
    // the low byte and scaling give the same result.
    const DecodeCase cases[] = {
        {"rgb 8",
         {.width = 2,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_RGB,
          .samples = {10, 20, 30, 200, 100, 50}},
         clWhite,
         3,
         {RGBColor(10, 20, 30), RGBColor(200, 100, 50)}},
        // File alpha 255, 0, 128 and 128: 128 is stored inverted as 127.
        {"rgba 8 over white",
         {.width = 4,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_RGB_ALPHA,
          .samples = {200, 100, 50, 255, 200, 100, 50, 0, 0, 0, 0, 128, 200, 100, 50, 128}},
         clWhite,
         4,
         {RGBColor(200, 100, 50), clWhite, Grey(127), RGBColor(227, 177, 152)}},
        {"rgba 8 over black",
         {.width = 4,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_RGB_ALPHA,
          .samples = {200, 100, 50, 255, 200, 100, 50, 0, 0, 0, 0, 128, 200, 100, 50, 128}},
         clBlack,
         4,
         {RGBColor(200, 100, 50), clBlack, clBlack, RGBColor(100, 50, 25)}},
        {"palette 8",
         {.width = 3,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_PALETTE,
          .samples = {2, 0, 1},
          .palette = {255, 0, 0, 0, 255, 0, 0, 0, 255}},
         clWhite,
         3,
         {clBlue, clRed, RGBColor(0, 255, 0)}},
        {"palette 8 with tRNS",
         {.width = 3,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_PALETTE,
          .samples = {0, 1, 2},
          .palette = {255, 0, 0, 0, 255, 0, 0, 0, 255},
          .paletteAlpha = {0, 255, 128}},
         clWhite,
         4,
         {clWhite, RGBColor(0, 255, 0), RGBColor(127, 127, 255)}},
        // Indices 3, 2, 1, 0, 3 packed four to a byte.
        {"palette 2 bit",
         {.width = 5,
          .height = 1,
          .bitDepth = 2,
          .colorType = PNG_COLOR_TYPE_PALETTE,
          .samples = {0xE4, 0xC0},
          .palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}},
         clWhite,
         3,
         {clBlue, RGBColor(0, 255, 0), clRed, clBlack, clBlue}},
        {"grey 8",
         {.width = 3, .height = 1, .colorType = PNG_COLOR_TYPE_GRAY, .samples = {0, 128, 255}},
         clRed,
         3,
         {clBlack, Grey(128), clWhite}},
        {"grey 1 bit",
         {.width = 3,
          .height = 1,
          .bitDepth = 1,
          .colorType = PNG_COLOR_TYPE_GRAY,
          .samples = {0xA0}},
         clRed,
         3,
         {clWhite, clBlack, clWhite}},
        {"grey 2 bit",
         {.width = 4,
          .height = 1,
          .bitDepth = 2,
          .colorType = PNG_COLOR_TYPE_GRAY,
          .samples = {0x1B}},
         clRed,
         3,
         {clBlack, Grey(85), Grey(170), clWhite}},
        {"grey 4 bit",
         {.width = 3,
          .height = 1,
          .bitDepth = 4,
          .colorType = PNG_COLOR_TYPE_GRAY,
          .samples = {0x07, 0xF0}},
         clRed,
         3,
         {clBlack, Grey(119), clWhite}},
        {"grey 8 with a transparent value",
         {.width = 3,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_GRAY,
          .samples = {0, 100, 200},
          .transparentGrey = 100},
         clRed,
         4,
         {clBlack, clRed, Grey(200)}},
        {"grey and alpha 8",
         {.width = 3,
          .height = 1,
          .colorType = PNG_COLOR_TYPE_GRAY_ALPHA,
          .samples = {100, 255, 100, 0, 0, 128}},
         clWhite,
         4,
         {Grey(100), clWhite, Grey(127)}},
        {"rgb 16",
         {.width = 2,
          .height = 1,
          .bitDepth = 16,
          .colorType = PNG_COLOR_TYPE_RGB,
          .samples = {0x12, 0x12, 0x34, 0x34, 0x56, 0x56, 0xFF, 0xFF, 0, 0, 0x80, 0x80}},
         clWhite,
         3,
         {RGBColor(0x12, 0x34, 0x56), RGBColor(255, 0, 128)}},
        {"rgba 16",
         {.width = 3,
          .height = 1,
          .bitDepth = 16,
          .colorType = PNG_COLOR_TYPE_RGB_ALPHA,
          .samples = {200, 200, 100, 100, 50, 50, 255, 255, 200, 200, 100, 100,
                      50,  50,  0,   0,   0,  0,  0,   0,   0,   0,   128, 128}},
         clWhite,
         4,
         {RGBColor(200, 100, 50), clWhite, Grey(127)}},
        {"grey 16",
         {.width = 2,
          .height = 1,
          .bitDepth = 16,
          .colorType = PNG_COLOR_TYPE_GRAY,
          .samples = {0x40, 0x40, 0xFF, 0xFF}},
         clRed,
         3,
         {Grey(0x40), clWhite}},
        {"grey and alpha 16",
         {.width = 2,
          .height = 1,
          .bitDepth = 16,
          .colorType = PNG_COLOR_TYPE_GRAY_ALPHA,
          .samples = {100, 100, 255, 255, 0, 0, 128, 128}},
         clWhite,
         4,
         {Grey(100), Grey(127)}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPngGraphic g;
        g.LoadFromFile(Write("case.png", c.file));
        ASSERT_EQ(g.GetWidth(), static_cast<int32_t>(c.file.width));
        ASSERT_EQ(g.GetHeight(), static_cast<int32_t>(c.file.height));
        EXPECT_EQ(g.Image()->BytesPerPixel, c.bytesPerPixel);

        // One pixel larger on each side, with the picture drawn at (1, 1): the ring around it
        // shows whether a row or column too many was written.
        TBitmap target = Filled(g.GetWidth() + 2, g.GetHeight() + 2, c.background);
        target.Canvas().Draw(1, 1, g);
        for (int32_t y = 0; y < g.GetHeight(); ++y) {
            for (int32_t x = 0; x < g.GetWidth(); ++x) {
                EXPECT_EQ(target.GetPixel(1 + x, 1 + y), c.expected[y * g.GetWidth() + x])
                    << "pixel " << x << ", " << y;
            }
        }
        ExpectOnlyInside(target, Bounds(1, 1, g.GetWidth(), g.GetHeight()), c.background);
    }
}

// Adam7 spreads the pixels over seven passes in blocks of 8 x 8. 11 x 9 is no multiple of that, so
// the passes also meet incomplete blocks at the right and lower edges.
TEST_F(PngTest, InterlacedPicturesGiveEveryPixel) {
    // Grey 2 bit: each pixel (x + y) mod 4, packed; 85 grey levels apart.
    PngFixture packed{.width = 11,
                      .height = 9,
                      .bitDepth = 2,
                      .colorType = PNG_COLOR_TYPE_GRAY,
                      .interlaced = true};
    for (uint32_t y = 0; y < packed.height; ++y) {
        // 11 pixels take 22 bits, so three bytes with the last two bits unused; the next row
        // starts on a new byte.
        std::vector<uint8_t> row(3, 0); // 11 pixels of 2 bits
        for (uint32_t x = 0; x < packed.width; ++x) {
            // The first pixel goes into the highest bits. Pixel 5 of row 0 has the value 1, lies
            // in byte 1 and is shifted by 6 - 2 * 1 = 4, which gives 0x10.
            row[x / 4] |= static_cast<uint8_t>(((x + y) % 4) << (6 - 2 * (x % 4)));
        }
        packed.samples.insert(packed.samples.end(), row.begin(), row.end());
    }
    const struct {
        PngFixture file;
        std::function<TColor(int32_t, int32_t)> color;
    } cases[] = {
        {Gradient(11, 9, true), GradientColor},
        {packed, [](int32_t x, int32_t y) { return Grey(static_cast<uint8_t>((x + y) % 4 * 85)); }},
    };
    for (const auto& c : cases) {
        TPngGraphic g;
        g.LoadFromFile(Write("adam7.png", c.file));
        TBitmap target = Filled(11, 9, clBlack);
        target.Canvas().Draw(0, 0, g);
        for (int32_t y = 0; y < 9; ++y) {
            for (int32_t x = 0; x < 11; ++x) {
                ASSERT_EQ(target.GetPixel(x, y), c.color(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST_F(PngTest, DrawingIntoALargerRectangleChangesOnlyThePicturesOwnArea) {
    TPngGraphic g;
    g.LoadFromFile(Write("g.png", Gradient(3, 2)));
    TBitmap target = Filled(12, 10, clRed);
    // Asks for 9 x 8 pixels, but the picture keeps its 3 x 2 at the rectangle's upper left corner,
    // so (4, 2) shows its last pixel, (2, 1).
    target.Canvas().StretchDraw(Rect(2, 1, 11, 9), g);
    EXPECT_EQ(target.GetPixel(2, 1), GradientColor(0, 0));
    EXPECT_EQ(target.GetPixel(4, 2), GradientColor(2, 1));
    ExpectOnlyInside(target, Bounds(2, 1, 3, 2), clRed);

    // Partly outside the canvas: clipped, the visible part in place.
    TBitmap small = Filled(4, 3, clRed);
    // Shifted by one both ways, the picture's pixel (1, 1) lands on (0, 0). The second drawing
    // leaves only its pixel (0, 0) visible, in the last corner, and (2, 1) lies between the two
    // and stays red.
    small.Canvas().Draw(-1, -1, g);
    small.Canvas().Draw(3, 2, g);
    EXPECT_EQ(small.GetPixel(0, 0), GradientColor(1, 1));
    EXPECT_EQ(small.GetPixel(3, 2), GradientColor(0, 0));
    EXPECT_EQ(small.GetPixel(2, 1), clRed);
}

std::string BigEndian32(uint32_t v) {
    // Shifting makes the order independent of the machine's own: 10 becomes 0, 0, 0, 10.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A chunk with its length and checksum.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The checksum covers the type and the data but not the length, so a wrong length can be
    // declared without touching it.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    // The length counts the data alone. An empty chunk therefore declares 0 and still takes 12
    // bytes: length, type and checksum.
    return BigEndian32(static_cast<uint32_t>(data.size())) + body +
           BigEndian32(static_cast<uint32_t>(crc));
}

// An RGBA file of the given size whose image data is empty.
std::string HeaderOnlyPng(uint32_t width, uint32_t height) {
    // The last five header bytes need their length given because they contain zeros; with the two
    // sizes they make the 13 bytes of an IHDR. Its checksum is right, so the declared size is what
    // a reader has to judge.
    return "\x89PNG\r\n\x1a\n" +
           Chunk("IHDR",
                 BigEndian32(width) + BigEndian32(height) + std::string("\x08\x06\0\0\0", 5)) +
           Chunk("IDAT", "") + Chunk("IEND", "");
}

// Flips a byte inside the first IDAT's data and makes its checksum fit again, so that
// the damage reaches the decompressor.
std::string DamagedImageData(std::string bytes) {
    // Expects a file that contains an IDAT chunk; its length stands in the four bytes before the
    // type.
    const size_t type = bytes.find("IDAT");
    // The casts to uint8_t keep bytes of 0x80 and above from turning negative and setting the
    // higher bits.
    const uint32_t length = (uint8_t(bytes[type - 4]) << 24) | (uint8_t(bytes[type - 3]) << 16) |
                            (uint8_t(bytes[type - 2]) << 8) | uint8_t(bytes[type - 1]);
    bytes[type + 4 + length / 2] ^= 0x5A;
    // Chunk writes length, type and checksum anew, so the copy stops before the old length and
    // goes on behind the old checksum: 4 bytes of type, the data and 4 of checksum, hence type + 8
    // + length.
    return bytes.substr(0, type - 4) + Chunk("IDAT", bytes.substr(type + 4, length)) +
           bytes.substr(type + 8 + length);
}

// Flips a bit of the header chunk's checksum.
std::string DamagedHeaderChecksum(std::string bytes) {
    // Skips 4 bytes of type and 13 of header data to reach the first byte of the checksum.
    bytes[bytes.find("IHDR") + 4 + 13] ^= 1;
    return bytes;
}

TEST_F(PngTest, UnreadableFilesAreInvalidGraphicsAndLeaveTheImageEmpty) {
    // Noise hardly compresses, so the image data is long enough to be cut and damaged in its
    // middle.
    PngFixture noisy{.width = 16, .height = 16, .colorType = PNG_COLOR_TYPE_RGB};
    uint32_t seed = 1;
    for (int i = 0; i < 16 * 16 * 3; ++i) {
        // A fixed seed gives the same bytes in each run. The unsigned product wraps at 2^32 as
        // intended, and the top byte is taken: the first step gives 0x08088406, so 8.
        seed = seed * 134775813 + 1;
        noisy.samples.push_back(static_cast<uint8_t>(seed >> 24));
    }
    const std::string good = testing::ReadFileBytes(Write("good.png", noisy));
    // 20 bytes end just behind the width in the header: 8 of signature, 4 of length, 4 of type and
    // 4 of width. Taking 40 bytes off the end removes the 12 of the end chunk and some of what
    // stands before it. The two oversized headers differ in kind: 20000 x 20000 makes 400 million
    // pixels with modest sides, while the other is a single row of 2^28 + 1.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"not a PNG", "GIF89a and then some more bytes that are not a picture"},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the image data", good.substr(0, good.size() - 40)},
        {"damaged header checksum", DamagedHeaderChecksum(good)},
        {"damaged compressed stream", DamagedImageData(good)},
        {"more pixels than a bitmap may hold", HeaderOnlyPng(20000, 20000)},
        {"a side longer than a bitmap may be", HeaderOnlyPng((1u << 28) + 1, 1)},
        {"the header of an empty picture", HeaderOnlyPng(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPngGraphic g;
        // Shows a good picture first, so that the empty state below is the work of the failed load
        // and not that of a new graphic.
        g.LoadFromFile(Write("shown.png", Gradient(2, 2)));
        const std::string bad = dir.write("bad.png", c.bytes);
        EXPECT_EQ(MessageOf<EInvalidGraphic>([&] { g.LoadFromFile(bad); }), "Error Reading File!");
        EXPECT_TRUE(g.GetEmpty());
        EXPECT_EQ(g.GetWidth(), 0);
        EXPECT_EQ(g.GetHeight(), 0);
        // The image object is still there, only without data. A graphic that never had a picture
        // has no image at all.
        EXPECT_TRUE(g.Image()->Data.empty());
        TBitmap target = Filled(3, 3, clRed);
        target.Canvas().Draw(0, 0, g);
        ExpectOnlyInside(target, TRect{}, clRed);
    }
}

TEST_F(PngTest, AMissingFileNamesTheFileAndLeavesTheImageEmpty) {
    TPngGraphic g;
    g.LoadFromFile(Write("shown.png", Gradient(2, 2)));
    const std::string missing = dir.file("nirgends.png");
    // A file that cannot be opened is reported by name, unlike one that opens but cannot be read,
    // which gives the general message.
    EXPECT_EQ(MessageOf<EInvalidGraphic>([&] { g.LoadFromFile(missing); }),
              "Error Opening File " + missing + "!");
    EXPECT_TRUE(g.GetEmpty());
    EXPECT_EQ(g.GetWidth(), 0);
}

// A chunk is refused by the length it declares against the bytes after its header, before
// the end chunk, wherever it stands; ancillary chunks are passed over.
TEST_F(PngTest, AChunkDeclaringMoreThanTheRestOfTheFileIsRefused) {
    const std::string good = testing::ReadFileBytes(Write("good.png", Gradient(3, 2)));
    // 8 bytes of signature and the 25 of the header chunk: length 4, type 4, data 13, checksum 4.
    // An inserted chunk goes here, as IHDR has to come first.
    const size_t afterHeader = 8 + 25;
    const std::string head = good.substr(0, afterHeader);
    // The end chunk is empty and so takes exactly 12 bytes.
    const std::string withoutEnd = good.substr(0, good.size() - 12);
    const std::string tenBytes(10, 'x');
    // The zTXt header overwrites the 8 bytes behind IHDR, so the file keeps its length. In one of
    // 100 bytes, 100 - 33 - 8 = 59 would follow and 60 are declared. The cases with ten bytes at
    // the end mark the limit: declaring 10 loads, although no checksum and no end chunk follow,
    // and declaring 11 does not. Behind the end chunk even a huge length does no harm, since the
    // check has stopped there.
    const struct {
        const char* name;
        std::string bytes;
        bool loads;
    } cases[] = {
        {"a text chunk before the image data",
         head + Chunk("tEXt", std::string("Title\0Bild", 10)) + good.substr(afterHeader), true},
        {"a chunk before the image data declaring all the rest and one byte more",
         head + BigEndian32(static_cast<uint32_t>(good.size() - afterHeader - 8 + 1)) + "zTXt" +
             good.substr(afterHeader + 8),
         false},
        {"a last chunk declaring exactly the bytes that follow",
         withoutEnd + BigEndian32(10) + "tEXt" + tenBytes, true},
        {"a last chunk declaring one byte more", withoutEnd + BigEndian32(11) + "tEXt" + tenBytes,
         false},
        {"a chunk after the end chunk", good + BigEndian32(0x7FFFFFFF) + "tEXt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPngGraphic g;
        const std::string file = dir.write("chunks.png", c.bytes);
        if (c.loads) {
            g.LoadFromFile(file);
            EXPECT_EQ(g.GetWidth(), 3);
        } else {
            EXPECT_EQ(MessageOf<EInvalidGraphic>([&] { g.LoadFromFile(file); }),
                      "Error Reading File!");
            EXPECT_TRUE(g.GetEmpty());
        }
    }
}

TEST_F(PngTest, AssignSharesTheImageSoBothSeeAReload) {
    // Held by pointer so that it can be destroyed in the middle of the test while the second
    // graphic lives on.
    auto first = std::make_unique<TPngGraphic>();
    first->LoadFromFile(Write("a.png", Gradient(2, 1)));
    TPngGraphic second;
    second.Assign(*first);
    ASSERT_EQ(second.Image(), first->Image());
    EXPECT_EQ(second.Image()->RefCount, 2);

    // The load refills the shared image in place instead of making a new one, so the second
    // graphic changes its size without a call of its own.
    first->LoadFromFile(Write("b.png", Gradient(3, 2)));
    EXPECT_EQ(second.GetWidth(), 3);
    EXPECT_EQ(second.GetHeight(), 2);

    first.reset();
    // The destroyed graphic gave back its own reference only; the pixels have to stay for the
    // other, which is drawn next.
    EXPECT_EQ(second.Image()->RefCount, 1);
    TBitmap target = Filled(3, 2, clRed);
    target.Canvas().Draw(0, 0, second);
    EXPECT_EQ(target.GetPixel(2, 1), GradientColor(2, 1));

    // A copy through the picture holder shares as well.
    TPicture picture;
    picture.Assign(&second);
    EXPECT_EQ(picture.As<TPngGraphic>()->Image(), second.Image());
    // One reference belongs to the second graphic and one to the graphic that the picture holder
    // made for itself.
    EXPECT_EQ(second.Image()->RefCount, 2);
}

TEST_F(PngTest, AssignFromItselfAnEmptyGraphicOrAnotherClass) {
    TPngGraphic g;
    g.LoadFromFile(Write("a.png", Gradient(2, 1)));
    // Assigning to itself must not release the only reference before taking a new one, which would
    // destroy the image; the count has to be 1 again afterwards.
    g.Assign(g);
    EXPECT_EQ(g.GetWidth(), 2);
    EXPECT_EQ(g.Image()->RefCount, 1);

    // Another class is refused, and the image held so far stays.
    EXPECT_THROW(g.Assign(TBitmap()), EConvertError);
    EXPECT_EQ(g.GetWidth(), 2);

    g.Assign(TPngGraphic());
    // Taking over from a graphic without an image drops the own one, leaving a null pointer rather
    // than an emptied image.
    EXPECT_EQ(g.Image(), nullptr);
    EXPECT_TRUE(g.GetEmpty());
}

TEST_F(PngTest, ANewGraphicIsEmptyTransparentAndDrawsNothing) {
    TPngGraphic g;
    EXPECT_TRUE(g.GetEmpty());
    EXPECT_EQ(g.GetWidth(), 0);
    EXPECT_EQ(g.GetHeight(), 0);
    EXPECT_TRUE(g.Transparent);
    TBitmap target = Filled(2, 2, clRed);
    target.Canvas().StretchDraw(Rect(0, 0, 2, 2), g);
    ExpectOnlyInside(target, TRect{}, clRed);
    // Without an image, saving does nothing and raises nothing. After a failed load it raises
    // instead, because there is an image then, though an empty one.
    g.SaveToFile(dir.file("nothing.png"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("nothing.png")));
}

TEST_F(PngTest, SizingAndStreamsAreRefused) {
    TPngGraphic g;
    std::vector<uint8_t> out;
    // Size and content come from files alone, so these calls raise instead of being ignored. The
    // vector only gives SaveToStream something to refer to; its content is not examined.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { g.SetHeight(5); }, "Cannot set height on a TPngGraphic"},
        {[&] { g.SetWidth(5); }, "Cannot set width on a TPngGraphic"},
        {[&] { g.LoadFromStream({}); }, "Cannot load a TPngGraphic from a Stream"},
        {[&] { g.SaveToStream(out); }, "Cannot save a TPngGraphic to a Stream"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf<Exception>(c.call), c.message);
    }
}

TEST_F(PngTest, WrittenFilesReadBackToTheSamePixels) {
    // The alpha values include both ends and their neighbours 1 and 254, where inverting would
    // show an error of one. The second source is packed grey, which is held in memory with three
    // bytes a pixel.
    const PngFixture sources[] = {
        {.width = 3,
         .height = 2,
         .colorType = PNG_COLOR_TYPE_RGB_ALPHA,
         .samples = {1,  2,  3,  255, 4,  5,  6,  0,   7, 8, 9, 128,
                     10, 11, 12, 1,   13, 14, 15, 254, 0, 0, 0, 77}},
        {.width = 4,
         .height = 1,
         .bitDepth = 2,
         .colorType = PNG_COLOR_TYPE_GRAY,
         .samples = {0x1B}},
    };
    for (const PngFixture& source : sources) {
        TPngGraphic original;
        original.LoadFromFile(Write("source.png", source));
        const std::string copy = dir.file("copy.png");
        original.SaveToFile(copy);

        TPngGraphic reread;
        reread.LoadFromFile(copy);
        EXPECT_EQ(reread.Image()->BytesPerPixel, original.Image()->BytesPerPixel);
        // Compares the raw bytes, so the colour beneath a fully transparent pixel (4, 5, 6 with
        // alpha 0) has to survive too. Alpha 77 is held as 178 and has to be written as 77 again.
        EXPECT_EQ(reread.Image()->Data, original.Image()->Data);

        // An independent reader sees the file's own alpha sense again.
        png_image image{};
        // libpng's simplified reader requires the version to be filled in before the first call.
        image.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_file(&image, copy.c_str()), 0);
        // The output format is chosen between the two reading calls, and before PNG_IMAGE_SIZE,
        // which computes the buffer's size from it.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_NE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr), 0);
        // Comparing with the class's own reader would not notice if writing and reading both left
        // the alpha inverted; this reader does. The grey source comes back unpacked, with full
        // alpha.
        if (source.colorType == PNG_COLOR_TYPE_RGB_ALPHA) {
            EXPECT_EQ(rgba, source.samples);
        } else {
            EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255,
                                                  255, 255, 255, 255}));
        }
    }
}

TEST_F(PngTest, FailedWritesRaiseAndKeepWhatWasThere) {
    TPngGraphic g;
    g.LoadFromFile(Write("a.png", Gradient(2, 1)));
    // The folder in this name does not exist, so opening the file for writing fails.
    const std::string unreachable = dir.file("fehlt/x.png");
    EXPECT_EQ(MessageOf<Exception>([&] { g.SaveToFile(unreachable); }),
              "Error Opening File " + unreachable + "!");

    // An image emptied by a failed load has nothing to write.
    EXPECT_THROW(g.LoadFromFile(dir.write("bad.png", "kaputt")), EInvalidGraphic);
    const std::string target = dir.file("empty.png");
    // Nothing may appear under the target name when there is no picture to write.
    EXPECT_EQ(MessageOf<Exception>([&] { g.SaveToFile(target); }), "Error Writing File!");
    EXPECT_FALSE(std::filesystem::exists(target));
    // A file that was there before a failed write stays as it was.
    const std::string existing = dir.write("existing.png", "old bytes");
    EXPECT_EQ(MessageOf<Exception>([&] { g.SaveToFile(existing); }), "Error Writing File!");
    EXPECT_EQ(testing::ReadFileBytes(existing), "old bytes");
    // A default-made directory iterator is the end, so the distance is the number of entries in
    // the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              3); // a.png, bad.png, existing.png: no temporary file left
}

TEST(PngImage, RowsPointIntoOneBlockAndOversizedBlocksAreRefused) {
    // The image starts with a count of 1, which the holder takes over without adding to it.
    TPngImageRef image(new TPngImage);
    EXPECT_EQ(image->RefCount, 1);
    EXPECT_EQ(image->AddRef(), image.get());
    // Gives back the reference taken by AddRef in the line above; without it the count would not
    // reach zero when the holder goes.
    image->Release();

    image->Width = 3;
    image->Height = 2;
    image->BytesPerPixel = 4;
    // Sizes the block from the three fields set before it: 3 * 4 = 12 bytes a row and 24 for two
    // rows, so the second row starts at byte 12.
    image->AllocateRows();
    ASSERT_EQ(image->Data.size(), 24u);
    ASSERT_EQ(image->Rows.size(), 2u);
    EXPECT_EQ(image->Rows[0], image->Data.data());
    EXPECT_EQ(image->Rows[1], image->Data.data() + 12);

    // With 4 bytes a pixel this comes to nearly 2^66 bytes, more than 64 bits can express, so a
    // plain product would wrap to a smaller size.
    image->Width = 0xFFFFFFFF;
    image->Height = 0xFFFFFFFF;
    EXPECT_THROW(image->AllocateRows(), EOutOfMemory);
    EXPECT_TRUE(image->Data.empty());
    // The row pointers go together with the block; kept, they would point into memory that is no
    // longer held.
    EXPECT_TRUE(image->Rows.empty());
}

TEST_F(PngTest, RegisteredForPngAndLoadedLikeAnyPicture) {
    // A list of its own first, so that the entry found can only come from the registration under
    // test.
    TPictureFormatList list;
    RegisterPngFormat(list);
    const TPictureFormat* format = list.Find("png");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->Description, "Portable Network Graphics");
    EXPECT_STREQ(format->Create()->ClassName(), "TPngGraphic");

    // Through the process's list, then drawn on white at its own size as the picture
    // loader does: the transparent pixel becomes white.
    RegisterPngFormat(PictureFormats());
    TPicture picture;
    // The extension is in capitals here although it was registered as "png", so the lookup has to
    // ignore case.
    picture.LoadFromFile(Write("x.PNG", {.width = 2,
                                         .height = 1,
                                         .colorType = PNG_COLOR_TYPE_RGB_ALPHA,
                                         .samples = {10, 20, 30, 255, 0, 0, 0, 0}}));
    ASSERT_NE(picture.As<TPngGraphic>(), nullptr);
    TBitmap bitmap;
    // The bitmap takes its size from the graphic and gets it drawn over white, with 24 bits and no
    // alpha left.
    bitmap.Assign(*picture.Graphic());
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.GetPixel(0, 0), RGBColor(10, 20, 30));
    EXPECT_EQ(bitmap.GetPixel(1, 0), clWhite);
}

} // namespace
} // namespace vistrel
