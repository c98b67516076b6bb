#include "engine/pictures/formats/pcx_codec.h"

#include <array>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/pictures/formats/pcx_image.h"
#include "platform/exceptions.h"
#include "platform/graphics/picture.h"
#include "platform/little_endian.h"
#include "tests/engine/codec_test_support.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::Append;
using testing::BitmapWithRows;
using testing::Bytes;
using testing::RowStart;

struct PCXFile {
    uint8_t manufacturer = 10;
    uint8_t version = 5;
    uint8_t bits = 8;
    uint8_t planes = 1;
    uint16_t xmin = 0;
    uint16_t ymin = 0;
    uint16_t xmax = 0;
    uint16_t ymax = 0;
    // Counts one line of one plane. A whole row takes planes × bytesPerLine bytes after decoding:
    // four planes of 2 bytes make 8.
    uint16_t bytesPerLine = 1;
    std::array<uint8_t, 48> palette{};
    Bytes data;

    Bytes Build() const {
        Bytes out = {manufacturer, version, 1, bits};
        AppendLittleEndian16(out, xmin);
        AppendLittleEndian16(out, ymin);
        AppendLittleEndian16(out, xmax);
        AppendLittleEndian16(out, ymax);
        AppendLittleEndian16(out, 72);
        AppendLittleEndian16(out, 72);
        out.insert(out.end(), palette.begin(), palette.end());
        out.push_back(0);
        out.push_back(planes);
        AppendLittleEndian16(out, bytesPerLine);
        AppendLittleEndian16(out, 1);
        out.resize(128, 0);
        Append(out, data);
        return out;
    }
};

using RGB = std::array<uint8_t, 3>;

// Gives 1 + 256 × 3 = 769 bytes. It has to be the last thing appended, since the reader counts the
// palette back from the end of the file.
Bytes Trailer(uint8_t marker, const std::function<RGB(int)>& color) {
    Bytes out = {marker};
    for (int i = 0; i < 256; ++i) {
        const RGB c = color(i);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// Red rises while green falls, so a wrong index or swapped channels show up. Values that are no
// multiple of 4 also show the two low bits being dropped on reading.
RGB TrailerColor(int i) {
    return {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 8};
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed read the test
// therefore goes on with whatever the bitmap holds.
TBitmap Decoded(const Bytes& file) {
    TBitmap b;
    EXPECT_TRUE(ReadPCXFile(file, b));
    return b;
}

// The encoded rows of a written file: between the header and the trailer.
Bytes EncodedData(const Bytes& file) {
    // Needs a file of at least 128 + 769 = 897 bytes, otherwise the two iterators cross. The
    // writer ends its files with a trailer in all four modes tested here, so the same cut fits
    // each of them.
    return Bytes(file.begin() + 128, file.end() - 769);
}

TEST(PCXRead, RefusesFilesItCannotDecodeAndLeavesTheBitmapAlone) {
    // A valid file of two pixels that holds no row data, only the trailer. The last check of the
    // test reads it unchanged, so each case built from it fails through its one change alone.
    auto eightBit = [] {
        PCXFile f;
        f.xmax = 1;
        f.bytesPerLine = 2;
        f.data = Trailer(12, TrailerColor);
        return f;
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, const std::function<void(PCXFile&)>& change) {
        PCXFile f = eightBit();
        change(f);
        cases.push_back({what, f.Build()});
    };
    add("manufacturer 0x0B", [](PCXFile& f) { f.manufacturer = 0x0B; });
    add("2 bits", [](PCXFile& f) { f.bits = 2; });
    add("4 bits", [](PCXFile& f) { f.bits = 4; });
    add("16 bits", [](PCXFile& f) { f.bits = 16; });
    add("24 bits", [](PCXFile& f) { f.bits = 24; });
    add("32 bits", [](PCXFile& f) { f.bits = 32; });
    add("no planes", [](PCXFile& f) { f.planes = 0; });
    add("no bytes per line", [](PCXFile& f) { f.bytesPerLine = 0; });
    // 4 - 5 + 1 = 0 pixels. The fields are unsigned words, so the order of the two limits has to
    // be checked before the width is used.
    add("width 0", [](PCXFile& f) {
        f.xmin = 5;
        f.xmax = 4;
    });
    add("height 0", [](PCXFile& f) { f.ymin = 1; });
    // Leaves 128 + 768 = 896 bytes. The 768 colour bytes would still begin right behind the
    // header, but the marker before them would be the header's last byte.
    add("8 bits, trailer overlapping the header", [](PCXFile& f) { f.data.resize(768); });
    cases.push_back({"5 bytes", {0x0A, 5, 1, 8, 0}});
    cases.push_back({"empty", {}});

    for (const Case& c : cases) {
        TBitmap b;
        // A format and size that no case would produce, so a bitmap touched before the refusal is
        // noticed.
        b.SetPixelFormat(pf24bit);
        b.SetSize(3, 2);
        EXPECT_FALSE(ReadPCXFile(c.file, b)) << c.what;
        EXPECT_EQ(b.Width(), 3) << c.what;
        EXPECT_EQ(b.PixelFormat(), pf24bit) << c.what;

        TPCXImage image;
        // The same bytes through the image class: where ReadPCXFile returns false, LoadFromStream
        // has to throw, and ADD_FAILURE is reached only if it does not.
        try {
            image.LoadFromStream(c.file);
            ADD_FAILURE() << c.what;
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message, "Die Datei ist keine PCX-Datei!");
        }
    }
    // The smallest 8-bit file that holds a trailer is accepted.
    TBitmap smallest;
    EXPECT_TRUE(ReadPCXFile(eightBit().Build(), smallest));
}

TEST(PCXRead, AFileThatCannotBeReadIsNoPCXFile) {
    testing::TempDir dir;
    TPCXImage image;
    // One missing file gives two errors. The image class reports EInvalidGraphic, as it does for
    // bad contents, while ReadPCXFile called with a name throws EInOutError.
    EXPECT_THROW(image.LoadFromFile(dir.file("missing.pcx")), EInvalidGraphic);
    TBitmap b;
    EXPECT_THROW(ReadPCXFile(dir.file("missing.pcx"), b), EInOutError);
}

TEST(PCXRead, OneBitOnePlaneCopiesThePackedBytes) {
    PCXFile f;
    f.bits = 1;
    f.xmin = 10;
    f.xmax = 19; // width 10
    f.ymax = 1;
    f.bytesPerLine = 2;
    // 0xA5 and 0x40 are below 0xC0 and stand for themselves. 0xC2 has both top bits set and is a
    // count of 2, so the second row becomes 0xFF twice.
    f.data = {0xA5, 0x40, 0xC2, 0xFF};
    const TBitmap b = Decoded(f.Build());
    ASSERT_EQ(b.Width(), 10);
    ASSERT_EQ(b.Height(), 2);
    EXPECT_EQ(b.PixelFormat(), pf1bit);
    EXPECT_EQ(b.Palette(), MonochromePalette());
    EXPECT_EQ(RowStart(b, 0, 2), (Bytes{0xA5, 0x40}));
    EXPECT_EQ(RowStart(b, 1, 2), (Bytes{0xFF, 0xFF}));
    // The highest bit is the leftmost pixel: 0xA5 is 10100101, so pixel 0 is white and pixel 1
    // black.
    EXPECT_EQ(b.GetPixel(0, 0), clWhite);
    EXPECT_EQ(b.GetPixel(1, 0), clBlack);

    PCXFile one;
    one.bits = 1;
    one.data = {0x80};
    const TBitmap single = Decoded(one.Build());
    EXPECT_EQ(single.Width(), 1);
    EXPECT_EQ(single.Height(), 1);
    EXPECT_EQ(single.GetPixel(0, 0), clWhite);
}

TEST(PCXRead, OneBitPlanesCollectOneBitFromEachPlane) {
    PCXFile f;
    f.bits = 1;
    f.planes = 4;
    f.xmax = 8; // width 9: two bytes per plane line
    f.bytesPerLine = 2;
    // Two bytes for each of the planes 0 to 3 in turn. The last plane is 0x80 followed by the run
    // 0xC1 0xFF, because a single 0xFF would be taken as a count.
    f.data = {0x80, 0x00, 0x00, 0x80, 0x80, 0x00, 0x80, 0xC1, 0xFF};
    // Entry 13 of the header's 16 colours, three bytes each. The two low bits go first: 10 >> 2 =
    // 2 and (2 + 1) × 4 - 1 = 11; in the same way 20 gives 23 and 30 gives 31.
    f.palette[13 * 3] = 10;
    f.palette[13 * 3 + 1] = 20;
    f.palette[13 * 3 + 2] = 30;
    const TBitmap b = Decoded(f.Build());
    EXPECT_EQ(b.PixelFormat(), pf8bit);
    ASSERT_EQ(b.Palette().size(), 16u);
    // Planes 0, 2 and 3 set bit 7 of their first byte: 1 + 4 + 8.
    EXPECT_EQ(b.ScanLine(0)[0], 13);
    EXPECT_EQ(b.ScanLine(0)[1], 0);
    // The second bytes of planes 1 and 3 give pixel 8 the value 2 + 8.
    EXPECT_EQ(b.ScanLine(0)[8], 10);
    // (c + 1) × 4 − 1 of the 6-bit header colour.
    EXPECT_EQ(b.Palette()[13], (TPaletteEntry{11, 23, 31, 0}));
}

TEST(PCXRead, HeaderPaletteOfVersionTwoAndThree) {
    PCXFile f;
    f.bits = 1;
    f.planes = 4;
    f.data = {0, 0, 0, 0};
    f.palette[3] = 3;
    f.palette[4] = 4;
    // An ordinary value beside the two small ones: 200 >> 2 = 50, and 51 × 4 - 1 = 203. The level
    // 63 made from 3 gives 64 × 4 - 1 = 255.
    f.palette[5] = 200;
    f.version = 2;
    TBitmap b = Decoded(f.Build());
    // EGA level 3 becomes 63, 4 stays 4 >> 2 = 1.
    EXPECT_EQ(b.Palette()[1], (TPaletteEntry{255, 7, 203, 0}));

    // With version 3 the header's colours are ignored: the bytes are unchanged, yet entry 1 is now
    // 3, 3, 131 from a fixed palette.
    f.version = 3;
    b = Decoded(f.Build());
    EXPECT_EQ(b.Palette()[1], (TPaletteEntry{3, 3, 131, 0}));
    EXPECT_EQ(b.Palette()[7], (TPaletteEntry{171, 171, 171, 0}));
    EXPECT_EQ(b.Palette()[15], (TPaletteEntry{255, 255, 255, 0}));
}

TEST(PCXRead, EightBitsTakeThePaletteFromTheLast768Bytes) {
    // Both marker values must give the same palette: the reader goes by the position of the last
    // 768 bytes, not by the byte before them.
    for (uint8_t marker : {uint8_t{12}, uint8_t{0}}) {
        PCXFile f;
        f.xmax = 7;
        f.bytesPerLine = 8;
        f.data = {0, 1, 2, 3, 4, 5, 100, 255};
        f.data.insert(f.data.begin(), {0xC1, 0x09}); // a run of length one
        // The run put in front adds a ninth pixel, so the last one goes. Left in, 255 would also
        // be read as a run count, not as a pixel.
        f.data.pop_back();
        Append(f.data, Trailer(marker, TrailerColor));
        const TBitmap b = Decoded(f.Build());
        EXPECT_EQ(b.PixelFormat(), pf8bit);
        EXPECT_EQ(RowStart(b, 0, 8), (Bytes{9, 0, 1, 2, 3, 4, 5, 100}));
        ASSERT_EQ(b.Palette().size(), 256u);
        // The trailer holds 100, 155, 8 for this entry. Clearing the two low bits turns 155 into
        // 152 and leaves the multiples of 4 alone.
        EXPECT_EQ(b.Palette()[100], (TPaletteEntry{100, 152, 8, 0})) << int(marker);
        EXPECT_EQ(b.Palette()[3], (TPaletteEntry{0, 252, 8, 0}));
    }
    PCXFile one;
    one.version = 2;
    one.data = {7};
    // Version 2 maps level 3 to 63 in the trailer too, but the scaling is a plain × 4: 63 gives
    // 252 and 4 >> 2 = 1 gives 4, where the header palette would give 255 and 7.
    Append(one.data, Trailer(12, [](int) { return RGB{3, 4, 0}; }));
    const TBitmap b = Decoded(one.Build());
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.GetPixel(0, 0), RGBColor(252, 4, 0));
}

TEST(PCXRead, EightBitPlanes) {
    PCXFile f;
    f.planes = 3;
    f.xmax = 1;
    f.bytesPerLine = 2;
    f.data = {10, 20, 30, 40, 50, 60};
    TBitmap b = Decoded(f.Build());
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(RowStart(b, 0, 6), (Bytes{50, 30, 10, 60, 40, 20}));
    EXPECT_EQ(b.GetPixel(0, 0), RGBColor(10, 30, 50));

    // Red, green, blue and alpha, as ImageMagick writes a picture with alpha: the fourth
    // plane is dropped, also where a run goes on into it and past the padding of a line.
    f.planes = 4;
    f.bytesPerLine = 3;
    f.data = {10, 20, 0, 30, 40, 0, 50, 0xC4, 60, 0xC2, 0xFF};
    b = Decoded(f.Build());
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(RowStart(b, 0, 6), (Bytes{50, 30, 10, 60, 40, 20}));

    // Two planes are copied as they stand.
    f.bytesPerLine = 2;
    f.planes = 2;
    f.data = {1, 2, 3, 4};
    b = Decoded(f.Build());
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(RowStart(b, 0, 4), (Bytes{1, 2, 3, 4}));
}

TEST(PCXRead, RunLengthEdges) {
    PCXFile f;
    f.xmax = 3;
    f.ymax = 2;
    f.bytesPerLine = 4;
    // A zero count still uses up its value byte 0x55. Had the fifth 2 been carried over, the last
    // row would read 2, 1, 2, 3.
    f.data = {0xC0, 0x55, 0xC3, 0x07, 0x09, // count 0 gives nothing
              0xC5, 0x02,                   // the fifth byte passes the line and is dropped
              0x01, 0x02, 0x03, 0x04};
    Append(f.data, Trailer(12, TrailerColor));
    const TBitmap b = Decoded(f.Build());
    EXPECT_EQ(RowStart(b, 0, 4), (Bytes{7, 7, 7, 9}));
    EXPECT_EQ(RowStart(b, 1, 4), (Bytes{2, 2, 2, 2}));
    EXPECT_EQ(RowStart(b, 2, 4), (Bytes{1, 2, 3, 4}));
}

TEST(PCXRead, MissingDataReadsAsZeros) {
    PCXFile f;
    f.planes = 3;
    f.xmax = 1;
    f.ymax = 2;
    f.bytesPerLine = 2;
    // A row is 3 planes × 2 bytes, so the run of six fills it whole: the reader lets a run pass
    // from one plane to the next within a row.
    f.data = {0xC6, 0x80, 0x11}; // the first row and one byte of the second
    const TBitmap b = Decoded(f.Build());
    EXPECT_EQ(b.GetPixel(1, 0), RGBColor(0x80, 0x80, 0x80));
    EXPECT_EQ(b.GetPixel(0, 1), RGBColor(0x11, 0, 0));
    EXPECT_EQ(b.GetPixel(1, 1), clBlack);
    EXPECT_EQ(b.GetPixel(1, 2), clBlack);

    // Lines kept as they stand: what the previous line left is not taken over.
    f.planes = 2;
    // Four bytes fill row 0 and a single 6 starts row 1. A line buffer that was not cleared would
    // give 6, 9, 9, 9 there.
    f.data = {0xC4, 0x09, 0x06};
    const TBitmap two = Decoded(f.Build());
    EXPECT_EQ(RowStart(two, 0, 4), (Bytes{9, 9, 9, 9}));
    EXPECT_EQ(RowStart(two, 1, 4), (Bytes{6, 0, 0, 0}));
    EXPECT_EQ(RowStart(two, 2, 4), (Bytes{0, 0, 0, 0}));

    // A header that promises far more than runs of 63 bytes could make of the file.
    PCXFile big;
    big.bits = 1;
    // One row would take 255 × 65535 = 16711425 bytes, and there are 65535 rows, yet the file is a
    // bare header. Missing data is filled with zeros only up to a limit; here the reader refuses
    // and leaves the bitmap empty.
    big.planes = 255;
    big.ymax = 0xFFFE;
    big.bytesPerLine = 0xFFFF;
    TBitmap untouched;
    EXPECT_FALSE(ReadPCXFile(big.Build(), untouched));
    EXPECT_EQ(untouched.Height(), 0);
}

TBitmap EightBit(int32_t width, const std::vector<Bytes>& rows) {
    std::vector<TPaletteEntry> palette(256);
    for (size_t i = 0; i < palette.size(); ++i) {
        // Each index has its own red, while 255 in blue comes back as 252, since the file keeps
        // six bits of a colour.
        palette[i] = {static_cast<uint8_t>(i), 128, 255, 0};
    }
    return BitmapWithRows(pf8bit, width, rows, palette);
}

TEST(PCXWrite, ModeThreeRunLengthExamples) {
    struct Case {
        Bytes pixels;
        Bytes encoded;
    };
    // Two or more equal bytes become 0xC0 + count and the value. A count ends at 63, so 100 is
    // split into 63 (0xFF) and 37 (0xE5). A single byte from 0xC0 up needs a count of one, or it
    // would be read as a count itself.
    const Case cases[] = {
        {{7, 7, 7, 7, 7}, {0xC5, 0x07}},
        {{0xC5}, {0xC1, 0xC5}},
        {{0x30}, {0x30}},
        {Bytes(100, 0x21), {0xFF, 0x21, 0xE5, 0x21}},
        {{1, 2, 2, 0xC0}, {0x01, 0xC2, 0x02, 0xC1, 0xC0}},
    };
    for (const Case& c : cases) {
        const auto width = static_cast<int32_t>(c.pixels.size());
        Bytes out;
        WritePCXFile(EightBit(width, {c.pixels}), 3, out);
        EXPECT_EQ(out[3], 8);
        EXPECT_EQ(out[65], 1);
        // Lines are not padded to an even length: widths 5 and 1 are written as they are. One byte
        // is enough to compare, as no width here passes 100.
        EXPECT_EQ(out[66], width);
        EXPECT_EQ(EncodedData(out), c.encoded);
        // Round trip.
        const TBitmap back = Decoded(out);
        EXPECT_EQ(RowStart(back, 0, c.pixels.size()), c.pixels);
        EXPECT_EQ(back.Palette()[1], (TPaletteEntry{0, 128, 252, 0}));
    }
}

TEST(PCXWrite, TwentyFourBitHeaderAndTrailer) {
    const TBitmap source = BitmapWithRows(
        pf24bit, 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 9, 9, 9, 9, 9, 0xC9, 0xCA, 0xCB}});
    Bytes out;
    WritePCXFile(source, 4, out);
    // Makes sure there are rows between header and trailer before EncodedData cuts them out.
    ASSERT_GT(out.size(), 128u + 769u);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(out[1], 5);
    EXPECT_EQ(out[2], 1);
    EXPECT_EQ(out[3], 8);                   // bits per pixel
    EXPECT_EQ(out[8] | (out[9] << 8), 2);   // Xmax
    EXPECT_EQ(out[10] | (out[11] << 8), 1); // Ymax
    // The two resolution fields carry the picture's width and height, 3 and 2, not dots per inch.
    EXPECT_EQ(out[12] | (out[13] << 8), 3); // HDpi
    EXPECT_EQ(out[14] | (out[15] << 8), 2); // VDpi
    EXPECT_EQ(out[65], 3);                  // planes
    EXPECT_EQ(out[66] | (out[67] << 8), 3); // bytes per line
    EXPECT_EQ(out[68] | (out[69] << 8), 1); // palette info
    // The writer adds the trailer to three-plane files too, although the reader does not need it
    // there.
    EXPECT_EQ(out[out.size() - 769], 12);
    // Row 0 as red, green and blue planes; row 1 has runs and bytes from 0xC0 up.
    EXPECT_EQ(EncodedData(out), (Bytes{3,    6,    9,    2, 5,    8,    1,    4, 7,    0xC2, 9,
                                       0xC1, 0xCB, 0xC2, 9, 0xC1, 0xCA, 0xC2, 9, 0xC1, 0xC9}));
    const TBitmap back = Decoded(out);
    EXPECT_EQ(RowStart(back, 0, 9), RowStart(source, 0, 9));
    EXPECT_EQ(RowStart(back, 1, 9), RowStart(source, 1, 9));
}

TEST(PCXWrite, ModeOnePacksBitZero) {
    // Only bit 0 of each index is kept, so 3 and 5 count as 1 and 2 as 0. The bits are 10110000
    // 11, that is 0xB0 and 0xC0, and 0xC0 needs a count of one in the file.
    const TBitmap source = EightBit(10, {{1, 0, 3, 1, 0, 2, 0, 0, 1, 5}});
    Bytes out;
    WritePCXFile(source, 1, out);
    EXPECT_EQ(out[3], 1);
    EXPECT_EQ(out[65], 1);
    EXPECT_EQ(out[66], 2);
    EXPECT_EQ(EncodedData(out), (Bytes{0xB0, 0xC1, 0xC0}));
    const TBitmap back = Decoded(out);
    EXPECT_EQ(back.PixelFormat(), pf1bit);
    EXPECT_EQ(back.Width(), 10);
    EXPECT_EQ(RowStart(back, 0, 2), (Bytes{0xB0, 0xC0}));
}

TEST(PCXWrite, ModeTwoRunsNeverReachIntoTheNextPlane) {
    // Plane 0 ends with two bytes 0xFF and plane 1 starts with 0xFF.
    Bytes pixels(40, 0);
    for (int x = 0; x < 8; ++x) {
        // Value 2 sets only bit 1, which makes the first byte of plane 1 0xFF.
        pixels[x] = 2;
    }
    for (int x = 24; x < 40; ++x) {
        pixels[x] = 1;
    }
    // 15 has bit 0 set like its neighbours, so plane 0 still ends in two bytes 0xFF, while the
    // planes above it get a bit in their last byte.
    pixels[39] = 15;
    const TBitmap source = EightBit(40, {pixels, Bytes(40, 6)});
    Bytes out;
    WritePCXFile(source, 2, out);
    EXPECT_EQ(out[3], 1);
    EXPECT_EQ(out[65], 4);
    EXPECT_EQ(out[66], 5);
    const Bytes data = EncodedData(out);
    ASSERT_GE(data.size(), 4u);
    // Plane 0 is 00 00 00 FF FF. A run carried on into plane 1 would start with 0xC3 instead of
    // 0xC2.
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 4), (Bytes{0xC3, 0x00, 0xC2, 0xFF}));
    const TBitmap back = Decoded(out);
    EXPECT_EQ(back.PixelFormat(), pf8bit);
    EXPECT_EQ(RowStart(back, 0, 40), pixels);
    EXPECT_EQ(RowStart(back, 1, 40), Bytes(40, 6));
}

TEST(PCXImage, SavesByPixelFormat) {
    testing::TempDir dir;
    struct Case {
        TPixelFormat format;
        uint8_t planes;
    };
    // Only pf24bit and pfDevice are written as three planes. The other formats go through 8 bits
    // with a palette, whatever their own depth.
    for (const Case c : {Case{pf1bit, 1}, Case{pf4bit, 1}, Case{pf8bit, 1}, Case{pf16bit, 1},
                         Case{pf32bit, 1}, Case{pf24bit, 3}, Case{pfDevice, 3}}) {
        TPCXImage image;
        image.SetPixelFormat(c.format);
        image.SetSize(5, 2);
        image.SetPixel(1, 1, clBlack);
        const std::string name = dir.file("x.pcx");
        image.SaveToFile(name);
        const std::string written = testing::ReadFileBytes(name);
        EXPECT_EQ(static_cast<uint8_t>(written[3]), 8) << c.format;
        EXPECT_EQ(static_cast<uint8_t>(written[65]), c.planes) << c.format;

        TPCXImage loaded;
        loaded.LoadFromFile(name);
        EXPECT_EQ(loaded.Width(), 5);
        EXPECT_EQ(loaded.GetPixel(1, 1), clBlack) << c.format;
        // Pixels not set are white. In one plane white passes through the six-bit palette and
        // returns as 252, while three planes keep 255.
        EXPECT_EQ(loaded.GetPixel(0, 0), c.planes == 3 ? clWhite : RGBColor(252, 252, 252))
            << c.format;
    }

    TPCXImage custom;
    custom.SetPixelFormat(pfCustom);
    custom.SetSize(2, 2);
    const std::string name = dir.file("custom.pcx");
    try {
        custom.SaveToFile(name);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Kann PCX nicht speichern: Unbekannte Farbtiefe");
    }
    // A refused save must not leave a file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(name));
}

TEST(PCXImage, IsRegisteredForPcx) {
    // A list of its own keeps the test away from the shared one that PictureFormats returns.
    TPictureFormatList list;
    RegisterPCXFormat(list);
    const TPictureFormat* format = list.Find("PCX");
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->Description, "zSoft Paintbrush");
    const std::unique_ptr<TGraphic> graphic = format->Create();
    EXPECT_STREQ(graphic->ClassName(), "TPCXImage");
    EXPECT_STREQ(graphic->Clone()->ClassName(), "TPCXImage");
}

} // namespace
} // namespace vistrel
