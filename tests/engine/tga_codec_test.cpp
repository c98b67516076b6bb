/*
 * Checks the Targa reader against files put together byte by byte, and the writer by its exact
 * output and by reading that output back. For the broad reading tests a small grid of colour
 * numbers goes through PictureFile, which stores it in the depth, packing and orientation asked
 * for; TGAFile turns the result into bytes, Decoded reads them, and the pixels are compared with
 * the grid. The narrower tests fill a TGAFile by hand, often with a header that does not fit its
 * contents. The last tests cover the image class around the codec: its errors, its ID text, its
 * registration and its copies.
 */
#include "engine/pictures/formats/tga_codec.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/pictures/formats/tga_image.h"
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

// The header fields with defaults for a 1 x 1 uncompressed 24-bit picture, top row first, so a
// test sets only what it is about. Nothing is derived from map or data, which lets a test state
// lengths that the contents do not match.
struct TGAFile {
    std::string id;
    uint8_t colorMapType = 0;
    uint8_t imageType = 2;
    uint16_t cmapStart = 0;
    uint16_t cmapLength = 0;
    uint8_t cmapDepth = 0;
    uint16_t width = 1;
    uint16_t height = 1;
    uint8_t depth = 24;
    uint8_t descriptor = 0x20;
    Bytes map;
    Bytes data;

    // Writes the 18 header bytes, then the ID, the colour map and the pixels, with nothing between
    // them. The ID length has a single byte, so id must not exceed 255 characters.
    Bytes Build() const {
        Bytes out = {static_cast<uint8_t>(id.size()), colorMapType, imageType};
        AppendLittleEndian16(out, cmapStart);
        AppendLittleEndian16(out, cmapLength);
        out.push_back(cmapDepth);
        // The two zero words are the x and y origin of the picture.
        AppendLittleEndian16(out, 0);
        AppendLittleEndian16(out, 0);
        AppendLittleEndian16(out, width);
        AppendLittleEndian16(out, height);
        out.push_back(depth);
        out.push_back(descriptor);
        out.insert(out.end(), id.begin(), id.end());
        Append(out, map);
        Append(out, data);
        return out;
    }
};

TBitmap Decoded(const Bytes& file) {
    TBitmap b;
    // ASSERT_TRUE cannot be used in a function that returns a value. After a refused file the test
    // therefore goes on with whatever b holds.
    EXPECT_TRUE(ReadTGAFile(file, b));
    return b;
}

// Run-length packets of a row of units: repeats for runs of two or more, raw otherwise.
Bytes RunLengthEncoded(const std::vector<Bytes>& units) {
    // The colour numbers 0 0 1 2 3 become a repeat packet 0x81 with one unit and a raw packet 0x02
    // with three. A unit is one stored pixel, or one byte of eight pixels at 1 bit.
    Bytes out;
    size_t i = 0;
    while (i < units.size()) {
        size_t run = 1;
        // A packet holds at most 128 units, because its length is stored less one in seven bits.
        // Longer runs continue in a further packet.
        while (i + run < units.size() && units[i + run] == units[i] && run < 128) {
            ++run;
        }
        if (run > 1) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            Append(out, units[i]);
            i += run;
            continue;
        }
        size_t raw = 1;
        // The raw packet stops before a unit equal to the one ahead of it, so the first of a pair
        // still goes out raw. 1 2 2 becomes 0x01 1 2 and then 0x00 2, which is longer than need be
        // but valid.
        while (i + raw < units.size() && units[i + raw] != units[i + raw - 1] && raw < 128) {
            ++raw;
        }
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (size_t k = 0; k < raw; ++k) {
            Append(out, units[i + k]);
        }
        i += raw;
    }
    return out;
}

// Four colours, each as the file stores it and as it decodes, per depth and image type.
struct Variant {
    const char* name;
    uint8_t type;
    uint8_t depth;
    // Maps a colour number from 0 to 3 to its bytes in the file. It is null for 1-bit pictures,
    // whose pixels PictureFile packs itself.
    std::function<Bytes(int)> stored;
    std::function<TColor(int)> shown;
};

// Every component is a multiple of 4, so the colours come back unchanged even through a colour
// table that keeps six bits per channel.
const TColor Colors[4] = {RGBColor(252, 0, 0), RGBColor(0, 128, 0), RGBColor(0, 0, 64),
                          RGBColor(12, 200, 100)};
// The same colours brought to multiples of 8, because a 16-bit pixel keeps five bits per channel:
// 252 becomes 248, 12 becomes 16 and 100 becomes 96.
const TColor Colors16[4] = {RGBColor(248, 0, 0), RGBColor(0, 128, 0), RGBColor(0, 0, 64),
                            RGBColor(16, 200, 96)};
// The expected levels below are not simply these values cut to a multiple of 4. They fit g * 63 /
// 255 rounded down, times 4: 68 gives 16 and shows as 64, 128 gives 31 and shows as 124.
const uint8_t Greys[4] = {0, 255, 68, 128};
// A grey level as the grey table shows it: 6 bits, times 4.
const TColor GreysShown[4] = {RGBColor(0, 0, 0), RGBColor(252, 252, 252), RGBColor(64, 64, 64),
                              RGBColor(124, 124, 124)};

Bytes BGR(TColor c) {
    return {GetBValue(c), GetGValue(c), GetRValue(c)};
}

Bytes Word555(TColor c, bool topBit) {
    // Five bits each for red, green and blue, red highest, stored low byte first. RGB 16, 200, 96
    // gives 2, 25, 12, which is 0x0B2C and goes out as 2C 0B, or as 2C 8B with the top bit set.
    const unsigned w = (GetRValue(c) >> 3) << 10 | (GetGValue(c) >> 3) << 5 | (GetBValue(c) >> 3);
    return {static_cast<uint8_t>(w), static_cast<uint8_t>((w >> 8) | (topBit ? 0x80 : 0))};
}

std::vector<Variant> Variants() {
    std::vector<Variant> v;
    // Adding 8 to the types 1, 2 and 3 gives their run-length encoded forms 9, 10 and 11.
    for (uint8_t rle : {0, 8}) {
        v.push_back({"colour-mapped", static_cast<uint8_t>(1 + rle), 8,
                     [](int k) { return Bytes{static_cast<uint8_t>(k)}; },
                     [](int k) { return Colors[k]; }});
        v.push_back({"grey", static_cast<uint8_t>(3 + rle), 8,
                     [](int k) { return Bytes{Greys[k]}; }, [](int k) { return GreysShown[k]; }});
        // Only colour 3 sets the top bit of its word, and it must still decode to the plain
        // colour.
        v.push_back({"16 bits", static_cast<uint8_t>(2 + rle), 16,
                     [](int k) { return Word555(Colors16[k], k == 3); },
                     [](int k) { return Colors16[k]; }});
        v.push_back({"24 bits", static_cast<uint8_t>(2 + rle), 24,
                     [](int k) { return BGR(Colors[k]); }, [](int k) { return Colors[k]; }});
        v.push_back({"32 bits", static_cast<uint8_t>(2 + rle), 32,
                     [](int k) {
                         Bytes b = BGR(Colors[k]);
                         // The fourth byte of a 32-bit pixel must have no influence on the colour
                         // shown.
                         b.push_back(0x77);
                         return b;
                     },
                     [](int k) { return Colors[k]; }});
    }
    return v;
}

// Builds the file of a picture of colour numbers (rows top first) in the orientation of
// the descriptor.
TGAFile PictureFile(const Variant& v, const std::vector<std::vector<int>>& picture,
                    uint8_t descriptor) {
    TGAFile f;
    f.imageType = v.type;
    f.depth = v.depth;
    f.descriptor = descriptor;
    f.width = static_cast<uint16_t>(picture[0].size());
    f.height = static_cast<uint16_t>(picture.size());
    // The colour numbers are used directly as indices, so the map holds the four colours in order.
    if (v.type == 1 || v.type == 9) {
        f.colorMapType = 1;
        f.cmapLength = 4;
        f.cmapDepth = 24;
        for (TColor c : Colors) {
            Append(f.map, BGR(c));
        }
    }
    std::vector<std::vector<int>> rows = picture;
    // Without bit 0x20 the file begins with the bottom row, so the rows given top first are turned
    // round.
    if (!(descriptor & 0x20)) {
        std::reverse(rows.begin(), rows.end());
    }
    for (auto& row : rows) {
        // Bit 0x10 stores each row from right to left. The pixels are reversed before any packing,
        // so the padding bits of a 1-bit row stay at its end.
        if (descriptor & 0x10) {
            std::reverse(row.begin(), row.end());
        }
        std::vector<Bytes> units;
        if (v.depth == 1) {
            // Rounds up to whole bytes, two for a row of 10 pixels. The bits left over stay 0.
            units.assign((row.size() + 7) / 8, Bytes{0});
            for (size_t x = 0; x < row.size(); ++x) {
                // The leftmost pixel takes the highest bit: 1 0 0 1 1 1 0 1 0 1 becomes 0x9D 0x40.
                units[x / 8][0] |= static_cast<uint8_t>(row[x] << (7 - x % 8));
            }
        } else {
            for (int k : row) {
                units.push_back(v.stored(k));
            }
        }
        // Each row is encoded on its own, so none of these packets crosses a row end.
        if (v.type >= 9) {
            Append(f.data, RunLengthEncoded(units));
        } else {
            for (const Bytes& u : units) {
                Append(f.data, u);
            }
        }
    }
    return f;
}

TEST(TGARead, EveryTypeDepthAndOrientation) {
    // Neither row reads the same backwards and the rows differ, so a wrong flip in either
    // direction is noticed. Both rows also hold a run and single pixels, which exercises both
    // kinds of packet.
    const std::vector<std::vector<int>> picture = {{0, 0, 1, 2, 3}, {3, 3, 3, 1, 0}};
    for (const Variant& v : Variants()) {
        for (uint8_t descriptor : {0x00, 0x10, 0x20, 0x30}) {
            const TBitmap b = Decoded(PictureFile(v, picture, descriptor).Build());
            const std::string what = std::string(v.name) + " type " + std::to_string(v.type) +
                                     " descriptor " + std::to_string(descriptor);
            ASSERT_EQ(b.Width(), 5) << what;
            ASSERT_EQ(b.Height(), 2) << what;
            // 8-bit pictures keep their indices and a palette, while 16, 24 and 32 bits all become
            // 24-bit bitmaps.
            EXPECT_EQ(b.PixelFormat(), v.depth == 8 ? pf8bit : pf24bit) << what;
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 5; ++x) {
                    EXPECT_EQ(b.GetPixel(x, y), v.shown(picture[y][x]))
                        << what << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(TGARead, OneBitPicturesInEveryOrientation) {
    // Ten pixels reach into a second byte, which shows whether a right-to-left row is turned by
    // pixels and not by whole bytes.
    const std::vector<std::vector<int>> picture = {{1, 0, 0, 1, 1, 1, 0, 1, 0, 1},
                                                   {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}};
    for (uint8_t type : {3, 11, 2}) {
        // The two functions can stay null because PictureFile does not call them at depth 1, and
        // the expected colours come from the grid.
        const Variant v{"1 bit", type, 1, nullptr, nullptr};
        for (uint8_t descriptor : {0x00, 0x10, 0x20, 0x30}) {
            const TBitmap b = Decoded(PictureFile(v, picture, descriptor).Build());
            EXPECT_EQ(b.PixelFormat(), pf1bit);
            EXPECT_EQ(b.Palette(), MonochromePalette());
            for (int y = 0; y < 2; ++y) {
                for (int x = 0; x < 10; ++x) {
                    EXPECT_EQ(b.GetPixel(x, y), picture[y][x] ? clWhite : clBlack)
                        << int(type) << " " << int(descriptor) << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(TGARead, OrientationOfFileRows) {
    TGAFile f;
    f.width = 2;
    f.height = 2;
    // The three bytes of each pixel hold its position in the file, 1 to 4, so the rows compared
    // below show where each stored pixel went.
    f.data = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    f.descriptor = 0x00; // the first row is the bottom row
    TBitmap b = Decoded(f.Build());
    EXPECT_EQ(RowStart(b, 1, 6), (Bytes{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(RowStart(b, 0, 6), (Bytes{3, 3, 3, 4, 4, 4}));
    f.descriptor = 0x30; // top row first, right to left
    b = Decoded(f.Build());
    EXPECT_EQ(RowStart(b, 0, 6), (Bytes{2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(RowStart(b, 1, 6), (Bytes{4, 4, 4, 3, 3, 3}));
}

TEST(TGARead, SixteenBitPixelsAndColourMapEntries) {
    TGAFile f;
    f.depth = 16;
    // Low byte first this is 0x7C00, red 31 and nothing else, and 31 * 8 = 248.
    f.data = {0x00, 0x7C};
    EXPECT_EQ(Decoded(f.Build()).GetPixel(0, 0), RGBColor(248, 0, 0));

    for (uint8_t entryDepth : {16, 15}) {
        TGAFile m;
        m.imageType = 1;
        m.depth = 8;
        m.colorMapType = 1;
        m.cmapLength = 2;
        m.cmapDepth = entryDepth;
        // The entries are 0x7C00, full red, and 0x801F, full blue with the top bit set. Both
        // depths take two bytes per entry, and the top bit leaves no trace in the palette.
        m.map = {0x00, 0x7C, 0x1F, 0x80};
        m.width = 2;
        m.data = {0, 1};
        const TBitmap b = Decoded(m.Build());
        // 31 becomes 62 in the table, 248 in the palette.
        EXPECT_EQ(b.Palette()[0], (TPaletteEntry{248, 0, 0, 0}));
        EXPECT_EQ(b.Palette()[1], (TPaletteEntry{0, 0, 248, 0}));
        EXPECT_EQ(b.GetPixel(1, 0), RGBColor(0, 0, 248));
    }
}

TEST(TGARead, ColourMapEntriesPast255AreReadAndDropped) {
    TGAFile f;
    f.imageType = 1;
    f.depth = 8;
    f.colorMapType = 1;
    f.cmapStart = 250;
    f.cmapLength = 10;
    f.cmapDepth = 24;
    for (uint8_t i = 0; i < 10; ++i) {
        // The entries go to 250 up to 259, of which the last four have no place in the palette.
        // Blue counts up in steps of 4, so entry 255, the sixth, has blue 20.
        Append(f.map, {static_cast<uint8_t>(4 * i), 40, 80});
    }
    f.width = 3;
    f.data = {250, 255, 0};
    const TBitmap b = Decoded(f.Build());
    EXPECT_EQ(b.Palette()[250], (TPaletteEntry{80, 40, 0, 0}));
    EXPECT_EQ(b.Palette()[255], (TPaletteEntry{80, 40, 20, 0}));
    EXPECT_EQ(b.Palette()[249], (TPaletteEntry{0, 0, 0, 0}));
    // The pixels follow all ten entries. They are found only if the reader also passes the 12
    // bytes of the dropped ones.
    EXPECT_EQ(RowStart(b, 0, 3), (Bytes{250, 255, 0}));
}

TEST(TGARead, ColourMapsOfOtherEntrySizesAreSkippedBySize) {
    struct Case {
        uint8_t entryDepth;
        size_t entryBytes;
    };
    // An entry takes its bits rounded up to whole bytes, so 20 bits take 3.
    for (const Case c : {Case{8, 1}, Case{20, 3}, Case{32, 4}, Case{64, 8}}) {
        TGAFile f;
        f.imageType = 1;
        f.depth = 8;
        f.colorMapType = 1;
        f.cmapLength = 3;
        f.cmapDepth = c.entryDepth;
        f.map.assign(3 * c.entryBytes, 0x40);
        f.width = 2;
        // A map skipped by the wrong size would put a map byte, 0x40, or a later pixel in place of
        // these indices. Index 255 also tells the palettes apart: the three map entries leave it
        // black, grey levels make it 252.
        f.data = {1, 255};
        const TBitmap b = Decoded(f.Build());
        EXPECT_EQ(RowStart(b, 0, 2), (Bytes{1, 255})) << int(c.entryDepth);
        if (c.entryDepth == 32) {
            EXPECT_EQ(b.Palette()[1], (TPaletteEntry{64, 64, 64, 0}));
            EXPECT_EQ(b.Palette()[255], (TPaletteEntry{0, 0, 0, 0}));
        } else {
            // Without a usable map the indices show as grey levels.
            EXPECT_EQ(b.Palette()[255], (TPaletteEntry{252, 252, 252, 0})) << int(c.entryDepth);
        }
    }
}

TEST(TGARead, RunLengthPacketPassingTheRowEnd) {
    TGAFile f;
    f.imageType = 10;
    f.width = 4;
    f.height = 2;
    f.data = {0x82, 1, 1, 1,          // three repeats
              0x01, 2, 2, 2, 3, 3, 3, // two raw pixels, the second dropped
              0x83, 4, 4, 4};         // the next row starts with a new packet
    // The dropped pixel's bytes are consumed all the same, so the value 3 appears in neither row,
    // and the second row begins with the packet 0x83.
    const TBitmap b = Decoded(f.Build());
    EXPECT_EQ(RowStart(b, 0, 12), (Bytes{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(RowStart(b, 1, 12), Bytes(12, 4));
}

TEST(TGARead, MissingDataReadsAsZeros) {
    for (uint8_t type : {2, 10}) {
        TGAFile f;
        f.imageType = type;
        f.width = 2;
        f.height = 2;
        // 0x81 repeats one pixel twice, which fills the row of two. The second row has no data in
        // either form, and the file is still accepted.
        f.data = {0x81, 9, 9, 9}; // enough for the first row when run-length encoded
        if (type == 2) {
            // Uncompressed, the first row takes 2 * 3 bytes.
            f.data = {9, 9, 9, 9, 9, 9};
        }
        const TBitmap b = Decoded(f.Build());
        EXPECT_EQ(b.GetPixel(1, 0), RGBColor(9, 9, 9)) << int(type);
        EXPECT_EQ(b.GetPixel(0, 1), clBlack) << int(type);
    }
}

TEST(TGARead, MismatchedTypeAndDepthDecodeSensibly) {
    // Colour-mapped without a colour map: grey levels.
    TGAFile mapped;
    mapped.imageType = 1;
    mapped.depth = 8;
    mapped.data = {255};
    EXPECT_EQ(Decoded(mapped.Build()).GetPixel(0, 0), RGBColor(252, 252, 252));
    // A colour map of length 0 is no colour map either.
    mapped.colorMapType = 1;
    mapped.cmapDepth = 24;
    EXPECT_EQ(Decoded(mapped.Build()).GetPixel(0, 0), RGBColor(252, 252, 252));

    // Grey with a colour map: the map is skipped and the pixels stay grey levels.
    TGAFile grey;
    grey.imageType = 3;
    grey.depth = 8;
    grey.colorMapType = 1;
    grey.cmapLength = 1;
    grey.cmapDepth = 24;
    // The entry is pure red, so a map wrongly applied to the grey pixel would show as red instead
    // of black.
    grey.map = {0, 0, 255};
    grey.data = {0};
    EXPECT_EQ(Decoded(grey.Build()).GetPixel(0, 0), clBlack);

    // True colour at 8 bits with a colour map takes the map.
    TGAFile eight;
    eight.imageType = 2;
    eight.depth = 8;
    eight.colorMapType = 1;
    eight.cmapLength = 1;
    eight.cmapDepth = 24;
    eight.map = {0, 0, 252};
    eight.data = {0};
    EXPECT_EQ(Decoded(eight.Build()).GetPixel(0, 0), RGBColor(252, 0, 0));

    // Grey and alpha in 16 bits: the grey level.
    TGAFile greyAlpha;
    greyAlpha.imageType = 3;
    greyAlpha.depth = 16;
    // The level comes first and the alpha byte after it. The result is a 24-bit bitmap with the
    // full level 0x80, where an 8-bit grey picture would show 128 as 124.
    greyAlpha.data = {0x80, 0xFF};
    const TBitmap b = Decoded(greyAlpha.Build());
    EXPECT_EQ(b.PixelFormat(), pf24bit);
    EXPECT_EQ(b.GetPixel(0, 0), RGBColor(0x80, 0x80, 0x80));
}

TEST(TGARead, RefusesWhatItCannotShow) {
    struct Case {
        const char* what;
        uint8_t type;
        uint8_t depth;
    };
    const Case cases[] = {{"type 0", 0, 24},
                          {"type 4", 4, 24},
                          {"depth 15", 2, 15},
                          {"depth 4", 3, 4},
                          {"depth 0", 2, 0},
                          {"mapped 24 bits", 1, 24},
                          {"mapped 16 bits rle", 9, 16},
                          {"grey 24 bits", 3, 24},
                          {"grey 32 bits rle", 11, 32}};
    for (const Case& c : cases) {
        TGAFile f;
        f.imageType = c.type;
        f.depth = c.depth;
        f.width = 4;
        f.height = 4;
        // 64 bytes are enough for 4 x 4 pixels at 32 bits, so the refusal comes from type and
        // depth and not from missing data.
        f.data.assign(64, 0);
        const Bytes file = f.Build();
        TBitmap b;
        // The bitmap gets an unusual format and size first, to show that a refused file leaves it
        // as it was.
        b.SetPixelFormat(pf4bit);
        b.SetSize(3, 2);
        EXPECT_FALSE(ReadTGAFile(file, b)) << c.what;
        EXPECT_EQ(b.Width(), 3) << c.what;
        EXPECT_EQ(b.PixelFormat(), pf4bit) << c.what;

        TTGAImage image;
        try {
            // Where ReadTGAFile returns false, the image class throws for the same bytes.
            image.LoadFromStream(file);
            ADD_FAILURE() << c.what;
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message, "Die Datei ist keine gültige Targa-Datei!");
        }
    }
    TTGAImage image;
    EXPECT_THROW(image.LoadFromStream(Bytes{}), EInvalidGraphic);
    // A picture without width or without height is refused too, although a pixel's worth of data
    // is there.
    for (const auto& [width, height] : {std::pair{0, 1}, std::pair{1, 0}}) {
        TGAFile empty;
        empty.width = static_cast<uint16_t>(width);
        empty.height = static_cast<uint16_t>(height);
        empty.data.assign(3, 0);
        EXPECT_THROW(image.LoadFromStream(empty.Build()), EInvalidGraphic);
    }
    testing::TempDir dir;
    // A file that cannot be opened is reported as an input error, not as an invalid picture.
    EXPECT_THROW(image.LoadFromFile(dir.file("missing.tga")), EInOutError);
}

TEST(TGAWrite, TrueColourHeaderIDAndRows) {
    const TBitmap source =
        BitmapWithRows(pf24bit, 3, {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1}});
    TTGAImage image;
    image.Assign(source);
    Bytes out;
    image.SaveToStream(out);
    // Header, ID text and two rows of three pixels. The rows follow each other without padding,
    // although 9 is not a multiple of 4.
    ASSERT_EQ(out.size(), 18u + 13u + 2 * 9u);
    // The first byte is the length of the ID. The map entry depth says 24 even without a colour
    // map, and the last byte, 0x20, announces the top row first, the order in which the rows are
    // compared below.
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 18),
              (Bytes{13, 0, 2, 0, 0, 0, 0, 24, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0x20}));
    EXPECT_EQ(std::string(out.begin() + 18, out.begin() + 31), "Velm Software");
    EXPECT_EQ(Bytes(out.begin() + 31, out.end()),
              (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    const TBitmap back = Decoded(out);
    EXPECT_EQ(RowStart(back, 0, 9), RowStart(source, 0, 9));
    EXPECT_EQ(RowStart(back, 1, 9), RowStart(source, 1, 9));
}

TEST(TGAWrite, ImageIDIsCutToSixtyBytes) {
    TTGAImage image;
    image.SetSize(1, 1);
    image.ImageID = std::string(70, 'x');
    Bytes out;
    image.SaveToStream(out);
    EXPECT_EQ(out[0], 60);
    // One pixel of three bytes follows the shortened ID. The picture is readable only if the
    // length byte agrees with the text actually written.
    EXPECT_EQ(out.size(), 18u + 60u + 3u);
    EXPECT_EQ(Decoded(out).GetPixel(0, 0), clWhite);
    // A character is never cut in two.
    EXPECT_EQ(TGAImageIDText(std::string(59, 'a') + "\xC3\xA4"), std::string(59, 'a'));
    // The character takes two bytes. After 58 others it ends exactly at 60 and stays; after 59 it
    // would end at 61 and is left out whole.
    EXPECT_EQ(TGAImageIDText(std::string(58, 'a') + "\xC3\xA4"), std::string(58, 'a') + "\xC3\xA4");
}

TEST(TGAWrite, ColourMappedFromIndexedPictures) {
    std::vector<TPaletteEntry> palette(256);
    palette[1] = {255, 128, 4, 0};
    const TBitmap eight = BitmapWithRows(pf8bit, 3, {{0, 1, 2}, {2, 1, 0}}, palette);
    TTGAImage image;
    image.Assign(eight);
    // With an empty ID the colour map starts right at byte 18, so entry 1 is found at byte 21.
    image.ImageID.clear();
    Bytes out;
    image.SaveToStream(out);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 18),
              (Bytes{0, 1, 1, 0, 0, 0, 1, 24, 0, 0, 0, 0, 3, 0, 2, 0, 8, 0x20}));
    // The whole palette of 256 entries of three bytes is written, followed by one byte per pixel.
    ASSERT_EQ(out.size(), 18u + 768u + 6u);
    // Entry 1, blue first: 4 >> 2 = 1 → 4, 128 >> 2 = 32 → 129, 255 >> 2 = 63 → 255.
    EXPECT_EQ(Bytes(out.begin() + 21, out.begin() + 24), (Bytes{4, 129, 255}));
    const TBitmap back = Decoded(out);
    EXPECT_EQ(back.PixelFormat(), pf8bit);
    EXPECT_EQ(RowStart(back, 0, 3), (Bytes{0, 1, 2}));
    EXPECT_EQ(RowStart(back, 1, 3), (Bytes{2, 1, 0}));
    // The way back is not exact for every value: six bits per channel remain, so red 255 returns
    // as 252, while 129 in the file returns as the original 128.
    EXPECT_EQ(back.Palette()[1], (TPaletteEntry{252, 128, 4, 0}));

    // 1 and 4 bits go the same way, one index per pixel.
    for (TPixelFormat format : {pf1bit, pf4bit}) {
        TTGAImage small;
        small.SetPixelFormat(format);
        // Nine pixels need a second byte at 1 bit and a fifth at 4 bits, so the last one checks
        // the unpacking beyond the first byte.
        small.SetSize(9, 1);
        small.SetPixel(8, 0, clBlack);
        Bytes written;
        small.SaveToStream(written);
        // Byte 16 of the header is the depth of a pixel. It lies before the ID, so the text
        // written here does not move it.
        EXPECT_EQ(written[16], 8);
        const TBitmap read = Decoded(written);
        EXPECT_EQ(read.GetPixel(8, 0), clBlack) << format;
        // White loses its lowest bits in the colour map, as in the picture above.
        EXPECT_EQ(read.GetPixel(0, 0), RGBColor(252, 252, 252)) << format;
    }
}

TEST(TGAWrite, WiderTrueColourFormatsAreWrittenAsTwentyFourBits) {
    for (TPixelFormat format : {pf15bit, pf16bit, pf32bit, pfCustom, pfDevice}) {
        TTGAImage image;
        image.SetPixelFormat(format);
        image.SetSize(2, 2);
        image.SetPixel(1, 0, clRed);
        image.SetPixel(0, 1, clBlue);
        Bytes out;
        image.SaveToStream(out);
        EXPECT_EQ(out[2], 2) << format;
        EXPECT_EQ(out[16], 24) << format;
        // Four pixels of three bytes each follow the header and the default ID, so neither a
        // fourth byte nor padding is written.
        ASSERT_EQ(out.size(), 18u + 13u + 12u) << format;
        const TBitmap back = Decoded(out);
        EXPECT_EQ(back.GetPixel(1, 0), clRed) << format;
        EXPECT_EQ(back.GetPixel(0, 1), clBlue) << format;
        EXPECT_EQ(back.GetPixel(0, 0), clWhite) << format;
    }
    EXPECT_THROW(
        {
            Bytes out;
            WriteTGAFile(TBitmap(), 3, {}, out);
        },
        Exception);
}

TEST(TGAImage, FileRoundTripAndRegistration) {
    testing::TempDir dir;
    TTGAImage image;
    image.SetPixelFormat(pf24bit);
    image.SetSize(4, 3);
    image.SetPixel(3, 2, RGBColor(1, 2, 3));
    image.ImageID = "Urlaub";
    const std::string name = dir.file("x.tga");
    image.SaveToFile(name);

    TPictureFormatList list;
    RegisterTGAFormat(list);
    const TPictureFormat* format = list.Find("TGA");
    // The test has to stop here if the format is not found, since the pointer is used next.
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(format->Description, "TrueVision Targa");
    const std::unique_ptr<TGraphic> graphic = format->Create();
    EXPECT_STREQ(graphic->ClassName(), "TTGAImage");
    graphic->LoadFromFile(name);
    // The cast to a reference throws if the registered format creates another class, which would
    // fail the test.
    auto& loaded = dynamic_cast<TTGAImage&>(*graphic);
    EXPECT_EQ(loaded.GetPixel(3, 2), RGBColor(1, 2, 3));
    EXPECT_EQ(loaded.GetPixel(0, 0), clWhite);
    // The file was saved with another ID text, but loading does not take it over: the new image
    // keeps its default. A clone, checked below, carries the ID along.
    EXPECT_EQ(loaded.ImageID, "Velm Software");

    const std::unique_ptr<TGraphic> copy = image.Clone();
    EXPECT_EQ(dynamic_cast<TTGAImage&>(*copy).ImageID, "Urlaub");
}

} // namespace
} // namespace vistrel
