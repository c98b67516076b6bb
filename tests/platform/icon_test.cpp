/*
 * Checks how an icon file is read, which of its images is shown and how that image is drawn. The
 * files are built in memory by the ICO fixture from solid or hand-written entries, loaded into a
 * TIcon, and then checked by size, by first pixel or by drawing onto a coloured 24-bit bitmap.
 * Colours are chosen so that a pixel tells which entry was taken and whether the canvas shows
 * through. The later tests damage such files and check that loading either moves on to another
 * entry or throws and keeps the old icon.
 */
#include "platform/graphics/icon.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "tests/platform/ico_fixture.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using testing::BitmapEntry;
using testing::BmpFile;
using testing::BuildDIB;
using testing::BuildICO;
using testing::PngEntry;
using testing::PutLE;

// A solid entry of one colour in the given depth, opaque.
std::vector<uint8_t> SolidEntry(int32_t w, int32_t h, uint16_t bits, TColor c) {
    // Rows are padded to a multiple of 4 bytes: 16 pixels of 4 bits are 64 bits and fill 8 bytes,
    // 3 pixels of 24 bits are 9 bytes and take 12.
    const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
    std::vector<uint8_t> rows(stride * h, 0);
    std::vector<TColor> palette;
    if (bits <= 8) {
        // The rows stay zero, so every pixel refers to this single palette entry.
        palette = {c};
    } else {
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                // Bitmaps store blue first, then green and red.
                uint8_t* p = &rows[y * stride + x * (bits / 8)];
                p[0] = GetBValue(c);
                p[1] = GetGValue(c);
                p[2] = GetRValue(c);
                if (bits == 32) {
                    // With alpha 0 in all pixels the entry would count as having no alpha and fall
                    // back to its mask.
                    p[3] = 255;
                }
            }
        }
    }
    // An empty mask is written as zero bits, which makes the entry opaque.
    return BitmapEntry(w, h, bits, palette, rows, {});
}

std::vector<uint8_t> SolidPng(int32_t w, int32_t h, bool alpha, TColor c) {
    std::vector<uint8_t> pixels;
    for (int32_t i = 0; i < w * h; ++i) {
        // PNG pixels are red first and their rows are not padded, unlike those of the bitmap
        // entries.
        pixels.insert(pixels.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
        if (alpha) {
            pixels.push_back(255);
        }
    }
    return PngEntry(w, h, alpha, pixels);
}

TBitmap Canvas24(int32_t w, int32_t h, TColor background) {
    TBitmap b;
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    b.Canvas().Brush.Color = background;
    // The fill covers the whole bitmap, so a pixel that still has this colour after drawing was
    // left uncovered by the icon.
    b.Canvas().FillRect(Rect(0, 0, w, h));
    return b;
}

// Good for solid images only, where it does not matter which row is stored first.
TColor FirstPixel(const TIcon& icon) {
    const uint8_t* p = icon.Image()->Pixels.data();
    return RGBColor(p[2], p[1], p[0]);
}

TEST(Icon, ShowsThe32By32EntryWithTheMostColoursElseTheLargest) {
    struct EntryShape {
        int32_t w;
        int32_t h;
        uint16_t bits; // 0: a PNG entry with alpha
    };
    struct Case {
        std::string name;
        std::vector<EntryShape> entries;
        size_t shown;
    };
    // The last number is the index of the expected entry. In the first case two entries are 32 x
    // 32 and the one with 8 bits wins over 4, although the 48 x 48 entry has more of both. Without
    // a 32 x 32 entry size comes before depth, so 48 x 48 with 4 bits beats 24 x 24 with 32. The
    // PNG entry with alpha counts as 32 bits and beats 24.
    const Case cases[] = {
        {"32 x 32 before larger ones", {{16, 16, 32}, {32, 32, 4}, {32, 32, 8}, {48, 48, 32}}, 2},
        {"no 32 x 32: the largest", {{16, 16, 8}, {48, 48, 4}, {24, 24, 32}}, 1},
        {"equal sizes: the most colours", {{48, 48, 4}, {48, 48, 24}, {16, 16, 32}}, 1},
        {"a PNG entry counts its own depth", {{32, 32, 24}, {32, 32, 0}, {32, 32, 1}}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<uint8_t>> entries;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const EntryShape& s = c.entries[i];
            // Each entry gets its own red value, 10, 50, 90 and so on, so the first pixel names
            // the entry even where two have the same size.
            const TColor colour = RGBColor(static_cast<uint8_t>(10 + 40 * i), 0, 0);
            entries.push_back(s.bits == 0 ? SolidPng(s.w, s.h, true, colour)
                                          : SolidEntry(s.w, s.h, s.bits, colour));
        }
        TIcon icon;
        icon.LoadFromStream(BuildICO(entries));
        const EntryShape& shown = c.entries[c.shown];
        EXPECT_EQ(icon.GetWidth(), shown.w) << c.name;
        EXPECT_EQ(icon.GetHeight(), shown.h) << c.name;
        EXPECT_EQ(FirstPixel(icon), RGBColor(static_cast<uint8_t>(10 + 40 * c.shown), 0, 0))
            << c.name;
    }
}

constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);

TEST(Icon, TheAndMaskLetsTheCanvasShowThroughAlsoWhenStretched) {
    // 4 x 2, 8 bits: top row red, green, red, green; bottom row all blue.
    const std::vector<uint8_t> rows = {2, 2, 2, 2, 0, 1, 0, 1};
    TIcon icon;
    icon.LoadFromStream(
        BuildICO({BitmapEntry(4, 2, 8, {clRed, clLime, clBlue}, rows, {"1001", "0000"})}));
    TBitmap target = Canvas24(8, 4, clYellow);
    target.Canvas().StretchDraw(Rect(0, 0, 8, 4), icon);
    // At double size the pixel (x, y) comes from (x / 2, y / 2) of the icon: (3, 1) shows (1, 0),
    // which is green. The mask hides the first and last pixel of the top row, so two columns on
    // each side stay yellow there.
    const TColor expected[4][8] = {
        {clYellow, clYellow, clLime, clLime, clRed, clRed, clYellow, clYellow},
        {clYellow, clYellow, clLime, clLime, clRed, clRed, clYellow, clYellow},
        {clBlue, clBlue, clBlue, clBlue, clBlue, clBlue, clBlue, clBlue},
        {clBlue, clBlue, clBlue, clBlue, clBlue, clBlue, clBlue, clBlue},
    };
    for (int32_t y = 0; y < 4; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(target.GetPixel(x, y), expected[y][x]) << x << "," << y;
        }
    }
}

TEST(Icon, AlphaOfThirtyTwoBitAndPngEntriesIsBlendedOverTheCanvas) {
    // One row: red at alpha 255, 128 and 0.
    std::vector<uint8_t> bgra = {0, 0, 255, 255, 0, 0, 255, 128, 0, 0, 255, 0, 0, 0, 0, 0};
    // The same three pixels as above in PNG order, so both files must give the same picture.
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 128, 255, 0, 0, 0};
    // The mask would hide everything; with alpha present it does not count.
    const std::vector<std::vector<uint8_t>> files = {
        BuildICO({BitmapEntry(3, 1, 32, {}, {bgra.begin(), bgra.begin() + 12}, {"111"})}),
        BuildICO({PngEntry(3, 1, true, rgba)}),
    };
    for (const auto& file : files) {
        TIcon icon;
        icon.LoadFromStream(file);
        TBitmap target = Canvas24(3, 1, clWhite);
        target.Canvas().Draw(0, 0, icon);
        EXPECT_EQ(target.GetPixel(0, 0), clRed);
        // Red stays 255, as both colours have it in full. Green and blue come from the white
        // canvas alone: 255 * (255 - 128) / 255 = 127.
        EXPECT_EQ(target.GetPixel(1, 0), RGBColor(255, 127, 127));
        EXPECT_EQ(target.GetPixel(2, 0), clWhite);
    }
}

TEST(Icon, ThirtyTwoBitEntryWithoutAnyAlphaUsesItsMask) {
    // Both pixels are red with a fourth byte of 0. Taken as alpha, these bytes would make the
    // whole icon invisible, so the mask decides and hides the second pixel.
    const std::vector<uint8_t> rows = {0, 0, 255, 0, 0, 0, 255, 0};
    TIcon icon;
    icon.LoadFromStream(BuildICO({BitmapEntry(2, 1, 32, {}, rows, {"01"})}));
    TBitmap target = Canvas24(2, 1, clBlue);
    target.Canvas().Draw(0, 0, icon);
    EXPECT_EQ(target.GetPixel(0, 0), clRed);
    EXPECT_EQ(target.GetPixel(1, 0), clBlue);
}

TEST(Icon, AnEntryThatCannotBeDecodedGivesWayToTheNext) {
    // At 32 x 32 this entry is the first choice, so the 16 x 16 icon can only appear if loading
    // goes on after the failure.
    std::vector<uint8_t> broken = SolidEntry(32, 32, 8, clRed);
    broken.resize(60); // header and palette, no pixels
    TIcon icon;
    icon.LoadFromStream(BuildICO({broken, SolidEntry(16, 16, 4, clBlue)}));
    EXPECT_EQ(icon.GetWidth(), 16);
    EXPECT_EQ(FirstPixel(icon), clBlue);
}

TEST(Icon, AnEntryTooLargeForItsDataEndsTheSearch) {
    std::vector<uint8_t> huge = SolidPng(64, 64, false, clRed);
    // In a PNG the width stands in bytes 16 to 19, highest byte first. 64 is 00 00 00 40, and with
    // byte 18 set it becomes 0x4040, which is 16448.
    huge[18] = 0x40; // over 16000 pixels wide, in a few hundred bytes
    TIcon icon;
    // Unlike an entry that merely fails to decode, this one must not give way to the intact 16 x
    // 16 entry behind it.
    EXPECT_THROW(icon.LoadFromStream(BuildICO({huge, SolidEntry(16, 16, 4, clBlue)})),
                 EInvalidGraphic);
    EXPECT_TRUE(icon.GetEmpty());
}

TEST(Icon, DamagedFilesAreInvalidAndKeepTheOldIcon) {
    const std::vector<uint8_t> good = BuildICO({SolidEntry(16, 16, 4, clBlue)});
    // Overwrites bytes in place and keeps the length, so each case differs from the good file in
    // one field.
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> file = good;
        std::copy(bytes.begin(), bytes.end(), file.begin() + at);
        return file;
    };
    std::vector<uint8_t> brokenPng = SolidPng(8, 8, true, clRed);
    brokenPng.resize(brokenPng.size() / 2);
    // The header holds the reserved field at 0, the type at 2 and the count at 4. The single
    // directory entry starts at 6, with its data size at 14 and its offset at 18, and ends at 22,
    // so cutting at 12 leaves it incomplete.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"reserved field set", patched(0, {1})},
        {"type 3", patched(2, {3})},
        {"no entries", patched(4, {0, 0})},
        {"directory cut", {good.begin(), good.begin() + 12}},
        {"entry beyond the file", patched(18, {0xFF, 0xFF, 0xFF, 0x00})},
        {"entry of size 0", patched(14, {0, 0, 0, 0})},
        {"only a cut PNG entry", BuildICO({brokenPng})},
        {"a BMP file instead of a DIB",
         BuildICO({testing::BuildBMP({.bits = 24, .pixels = std::vector<uint8_t>(24)})})},
    };
    TIcon icon;
    // A good icon is loaded first, so the width of 16 after each failure shows that the old image
    // is still there.
    icon.LoadFromStream(good);
    for (const auto& [name, data] : cases) {
        try {
            icon.LoadFromStream(data);
            // Reached only when no exception came; another type of exception would leave the test
            // and fail it.
            ADD_FAILURE() << name << " was read";
        } catch (const EInvalidGraphic& e) {
            EXPECT_EQ(e.Message, "Symbol ist ungültig") << name;
        }
        EXPECT_EQ(icon.GetWidth(), 16) << name;
    }
}

TEST(Icon, EveryTruncationIsAnInvalidGraphicOrAnIconNeverACrash) {
    // One entry of each kind, so the cuts fall into palette, PNG and 32-bit data as well as into
    // the directory.
    const std::vector<uint8_t> file = BuildICO(
        {SolidEntry(3, 2, 4, clRed), SolidPng(2, 2, false, clBlue), SolidEntry(2, 2, 32, clLime)});
    for (size_t length = 0; length < file.size(); ++length) {
        const std::vector<uint8_t> cut(file.begin(), file.begin() + length);
        TIcon icon;
        try {
            // A cut may leave a complete entry that can still be shown, so loading without an
            // exception is fine too. Any exception but EInvalidGraphic fails the test.
            icon.LoadFromStream(cut);
        } catch (const EInvalidGraphic&) {
        }
    }
}

TEST(Icon, LoadsThroughThePictureListSavesItsFileAndDrawsOntoWhiteAsABitmap) {
    const std::vector<uint8_t> file =
        BuildICO({BitmapEntry(2, 1, 24, {}, {0, 0, 255, 0, 0, 255, 0, 0}, {"01"})});
    vistrel::testing::TempDir dir;
    // The ending is in capitals on purpose, as the format is registered as "ico" and must be found
    // regardless of case.
    const std::string name = dir.write("symbol.ICO", std::string(file.begin(), file.end()));
    TPicture picture;
    picture.LoadFromFile(name);
    const TIcon* icon = picture.As<TIcon>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Transparent);
    EXPECT_EQ(PictureFormats().Find("ico")->Description, "Symbol");

    std::vector<uint8_t> saved;
    icon->SaveToStream(saved);
    // Saving must give back the loaded bytes, including the directory and the mask, and not a
    // newly encoded file.
    EXPECT_EQ(saved, file);

    TBitmap bitmap;
    bitmap.Assign(*icon->Clone());
    EXPECT_EQ(bitmap.PixelFormat(), pf24bit);
    EXPECT_EQ(bitmap.GetPixel(0, 0), clRed);
    // The hidden pixel is red in the file. A 24-bit bitmap cannot hold transparency, so white
    // takes its place.
    EXPECT_EQ(bitmap.GetPixel(1, 0), clWhite);
}

TEST(Icon, ItsSizeCannotBeChanged) {
    TIcon icon;
    icon.LoadFromStream(BuildICO({SolidEntry(16, 16, 4, clBlue)}));
    // Setting the size it already has is accepted; a different one throws and leaves the icon as
    // it was.
    EXPECT_NO_THROW(icon.SetWidth(16));
    EXPECT_THROW(icon.SetHeight(20), EInvalidGraphic);
    EXPECT_EQ(icon.GetHeight(), 16);
}

} // namespace
} // namespace vistrel
