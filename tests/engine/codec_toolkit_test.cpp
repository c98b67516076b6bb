/*
 * Checks the byte reader, the palette table and the line conversion that picture formats share.
 * The reader tests pin down a stream that goes on with zeros past the file's end, and size their
 * files around the 8192-byte buffer so that reads cross a refill. The palette tests fix how 6-bit
 * table colours become 8-bit ones and back, then send single lines through ConvertLine. The last
 * test covers WriterSource, which supplies a bitmap in a format ConvertLine can read.
 */
#include "engine/pictures/formats/codec_toolkit.h"

#include <gtest/gtest.h>

#include "tests/engine/codec_test_support.h"

namespace vistrel {
namespace {

using testing::Bytes;

Bytes Pattern(size_t size) {
    Bytes b(size);
    for (size_t i = 0; i < size; ++i) {
        // i * 7 alone repeats after 256 bytes, so a read that is off by a whole stretch would go
        // unnoticed. With i / 256 added, byte 0 is 0 but byte 256 is 1793, cut to 1.
        b[i] = static_cast<uint8_t>(i * 7 + i / 256);
    }
    return b;
}

TEST(ReadBuffer, ShortFileYieldsItsBytesThenZeros) {
    const Bytes file = Pattern(10);
    ReadBuffer r;
    r.OpenReadBuffer(file);
    EXPECT_EQ(r.Remaining(), 0);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(r.ReadBufferedByte(), file[i]);
    }
    // A refill counts as full however little the file gave: 8192 - 10 = 8182.
    EXPECT_EQ(r.Remaining(), 8182);
    EXPECT_EQ(r.Position(), 10);
    EXPECT_EQ(r.LogicalPosition(), 10u);
    EXPECT_TRUE(r.AtEnd());
    for (int i = 0; i < 9000; ++i) {
        ASSERT_EQ(r.ReadBufferedByte(), 0) << i;
    }
    EXPECT_EQ(r.LogicalPosition(), 9010u);
}

TEST(ReadBuffer, WordsAreLowByteFirst) {
    const Bytes file = {0x34, 0x12};
    ReadBuffer r;
    r.OpenReadBuffer(file);
    EXPECT_EQ(r.ReadBufferedWord(), 0x1234);
}

TEST(ReadBuffer, BlockAcrossTheBufferEndContinuesWithTheNextBlockOfTheFile) {
    const Bytes file = Pattern(ReadBuffer::BufferSize + 300);
    ReadBuffer r;
    r.OpenReadBuffer(file);
    Bytes head(ReadBuffer::BufferSize - 100);
    r.ReadBufferedBlock(head.data(), head.size());
    ASSERT_EQ(r.Remaining(), 100);
    Bytes block(300);
    r.ReadBufferedBlock(block.data(), block.size());
    // 100 bytes come from the old buffer and 200 from the next, file offsets 8092 to 8391.
    EXPECT_EQ(block, Bytes(file.begin() + 8092, file.begin() + 8392));
    // Past the end of the file the block goes on with zeros.
    Bytes tail(300);
    r.ReadBufferedBlock(tail.data(), tail.size());
    EXPECT_EQ(Bytes(tail.begin(), tail.begin() + 100), Bytes(file.end() - 100, file.end()));
    EXPECT_EQ(Bytes(tail.begin() + 100, tail.end()), Bytes(200, 0));
}

TEST(ReadBuffer, LogicalPositionIsTrueAfterAPartialRefillAndSeekGoesBack) {
    const Bytes file = Pattern(10000);
    ReadBuffer r;
    r.OpenReadBuffer(file);
    Bytes skip(9000);
    r.ReadBufferedBlock(skip.data(), skip.size());
    // The second refill gets only 10000 - 8192 = 1808 bytes from the file, which must not shift
    // the reported position.
    EXPECT_EQ(r.LogicalPosition(), 9000u);
    r.Seek(file.size() - 769);
    EXPECT_EQ(r.ReadBufferedByte(), file[file.size() - 769]);
    r.Seek(9000);
    EXPECT_EQ(r.ReadBufferedByte(), file[9000]);
    r.Skip(99);
    EXPECT_EQ(r.ReadBufferedByte(), file[9100]);
}

TEST(PaletteTable, ReadyMadeTables) {
    PaletteTable t;
    t.Make332Table();
    EXPECT_EQ(t[255], (PaletteColor{63, 63, 63}));
    EXPECT_EQ(t[0], (PaletteColor{7, 7, 15}));
    // The index bits split into 5, 3 and 2, giving (5 + 1) * 8 - 1 = 47, (3 + 1) * 8 - 1 = 31 and
    // (2 + 1) * 16 - 1 = 47.
    EXPECT_EQ(t[0b101'011'10], (PaletteColor{47, 31, 47}));
    t.MakeGreyTable();
    EXPECT_EQ(t[128], (PaletteColor{31, 31, 31}));
    TBitmap b;
    t.AssignTablePalette(b);
    ASSERT_EQ(b.Palette().size(), 256u);
    // Table values are multiplied by four for the bitmap, so the brightest grey is 63 * 4 = 252,
    // not 255.
    EXPECT_EQ(b.Palette()[255], (TPaletteEntry{252, 252, 252, 0}));
    AssignMonoPalette(b);
    EXPECT_EQ(b.Palette(), MonochromePalette());
}

TEST(PaletteTable, ReadsABitmapPaletteShiftedAndClearsTheRest) {
    PaletteTable t;
    t.MakeGreyTable();
    TBitmap b;
    b.SetPixelFormat(pf1bit);
    b.SetPalette({{0, 0, 0, 0}, {255, 128, 7, 0}});
    t.ReadBitmapPalette(b);
    EXPECT_EQ(t[1], (PaletteColor{63, 32, 1}));
    EXPECT_EQ(t[200], (PaletteColor{}));
}

TEST(PaletteTable, ConvertLine) {
    PaletteTable t;
    t[5] = {63, 0, 21};
    t[1] = {0, 63, 0};
    struct Case {
        Bytes source;
        int sourceBits;
        int destBits;
        size_t width;
        Bytes expected;
    };
    // Packed pixels start at the high end of a byte: 0xA0 gives 1, 0, 1. In 24-bit output colour 5
    // is written last component first, with 21 scaled to 85 and 63 to 255. One-bit sources become
    // plain white and black there, ignoring the table.
    const Case cases[] = {
        {{0xA0}, 1, 8, 3, {1, 0, 1}},
        {{0x80}, 1, 24, 2, {255, 255, 255, 0, 0, 0}},
        {{0x51, 0x70}, 4, 8, 3, {5, 1, 7}},
        {{0x51}, 4, 24, 2, {85, 0, 255, 0, 255, 0}},
        {{5, 9}, 8, 8, 2, {5, 9}},
        {{5}, 8, 24, 1, {85, 0, 255}},
        {{1, 2, 3, 4, 5, 6}, 24, 24, 2, {1, 2, 3, 4, 5, 6}},
        // Combinations the writers never ask for leave the destination as it was.
        {{1, 2, 3}, 24, 8, 1, {0xEE}},
        {{5}, 8, 16, 1, {0xEE}},
    };
    for (const Case& c : cases) {
        Bytes dest(c.expected.size(), 0xEE);
        t.ConvertLine(c.source.data(), dest.data(), c.sourceBits, c.destBits, c.width);
        EXPECT_EQ(dest, c.expected) << c.sourceBits << " -> " << c.destBits;
    }
}

TEST(WriterSource, ConvertsOnlyWhatConvertLineCannotRead) {
    struct Case {
        TPixelFormat format;
        bool indexedTarget;
        TPixelFormat used;
    };
    const Case cases[] = {{pf1bit, true, pf1bit},     {pf4bit, false, pf4bit},
                          {pf24bit, false, pf24bit},  {pfDevice, false, pfDevice},
                          {pf24bit, true, pf8bit},    {pf16bit, false, pf24bit},
                          {pf15bit, false, pf24bit},  {pf32bit, false, pf24bit},
                          {pfCustom, false, pf24bit}, {pf32bit, true, pf8bit}};
    for (const Case& c : cases) {
        TBitmap b;
        b.SetPixelFormat(c.format);
        b.SetSize(2, 1);
        std::optional<TBitmap> converted;
        // The result refers either to b or to the bitmap inside converted, so both must outlive
        // it.
        const TBitmap& used = WriterSource(b, c.indexedTarget, converted);
        EXPECT_EQ(used.PixelFormat(), c.used) << c.format;
        EXPECT_EQ(&used == &b, !converted.has_value());
    }
}

} // namespace
} // namespace vistrel
