// Writes the seed corpora of the raster picture fuzzers into FOLDER/bmp, ico, jpeg, png,
// pcx and tga: a few small files of each format's variants.
//     make_picture_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/pictures/formats/pcx_codec.h"
#include "engine/pictures/formats/tga_codec.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bmp_codec.h"
#include "platform/graphics/jpeg_codec.h"
#include "tests/engine/picture_bombs.h"
#include "tests/engine/png_fixtures.h"
#include "tests/platform/bmp_fixture.h"
#include "tests/platform/ico_fixture.h"
#include "tests/platform/jpeg_fixture.h"

namespace {

using namespace vistrel;
using testing::PutLE;
using Bytes = std::vector<uint8_t>;

constexpr TColor Lime = RGBColor(0, 255, 0);
constexpr TColor Yellow = RGBColor(255, 255, 0);
constexpr TColor Fuchsia = RGBColor(255, 0, 255);

// Set by main before each maker runs and ends in a slash, because Write joins it to the name as it
// is.
std::string folder;

void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Takes a whole path, unlike Write, because the scratch file it reads lies outside folder.
Bytes ReadBack(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Colour bands with a diagonal, in the given format (indexed formats get the default palette).
TBitmap Picture(int32_t w, int32_t h, TPixelFormat format) {
    TBitmap b;
    // Drawn in 24 bits first so that every colour can be set as it is; the conversion to the
    // wanted format has to come after the last SetPixel.
    b.SetPixelFormat(pf24bit);
    b.SetSize(w, h);
    const TColor colors[] = {clRed, Lime, clBlue, Yellow, clWhite, clBlack};
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            // Bands are three pixels wide and shift by one colour every two rows: at x = 4, y = 2
            // the index is 1 + 1 = 2, which is clBlue.
            b.SetPixel(x, y, x == y ? Fuchsia : colors[(x / 3 + y / 2) % 6]);
        }
    }
    b.SetPixelFormat(format);
    return b;
}

Bytes Bmp(const TBitmap& b) {
    Bytes out;
    WriteBMP(b, out);
    return out;
}

void MakeBmp() {
    const struct {
        const char* name;
        TPixelFormat format;
    } written[] = {{"1bit.bmp", pf1bit},   {"4bit.bmp", pf4bit},   {"8bit.bmp", pf8bit},
                   {"15bit.bmp", pf15bit}, {"16bit.bmp", pf16bit}, {"24bit.bmp", pf24bit},
                   {"32bit.bmp", pf32bit}};
    // A width of 13 leaves rows that need padding to four bytes in every format but the 32-bit
    // one: 39 bytes become 40 at 24 bits, and two become four at 1 bit.
    for (const auto& w : written) {
        Write(w.name, Bmp(Picture(13, 7, w.format)));
    }
    // The pixel data of the files that use this palette stays within indexes 0 to 3. In the 8-bit
    // stream the first row is four 1s, then 1, 2, 3 and a pad byte, seven of its eight pixels. The
    // delta (2, 1) after the end of line skips the second row and starts the third at x = 2.
    const std::vector<TColor> four = {clBlack, clRed, Lime, clBlue};
    // Runs, an absolute run, a delta, end of line, end of bitmap.
    Write("rle8.bmp", testing::BuildBMP({.width = 8,
                                         .height = 3,
                                         .bits = 8,
                                         .compression = 1,
                                         .palette = four,
                                         .pixels = {4, 1, 0, 3, 1, 2, 3, 0, 0, 0,
                                                    0, 2, 2, 1, 3, 3, 0, 0, 0, 1}}));
    // Five pixels of 0x12 alternate as 1, 2, 1, 2, 1. The absolute run of four takes two bytes,
    // already an even count, so no pad byte follows. Both rows end short of the width of 7.
    Write("rle4.bmp", testing::BuildBMP({.width = 7,
                                         .height = 2,
                                         .bits = 4,
                                         .compression = 2,
                                         .palette = four,
                                         .pixels = {5, 0x12, 0, 0, 0, 4, 0x31, 0x20, 0, 1}}));
    // OS/2 1.x header with a triple palette, 2 bits per pixel.
    Write("os2-2bit.bmp", testing::BuildBMP({.headerSize = 12,
                                             .width = 5,
                                             .height = 2,
                                             .bits = 2,
                                             .palette = four,
                                             .pixels = {0x1B, 0xC0, 0, 0, 0xE4, 0x40, 0, 0}}));
    // Top-down rows in a V5 header.
    Write("topdown-v5.bmp", testing::BuildBMP({.headerSize = 124,
                                               .width = 2,
                                               .height = -2,
                                               .bits = 24,
                                               .pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0,
                                                          255, 255, 255, 0}}));
    // Bit fields the bitmap class has no format for: 4-4-4-4 and 10-10-10.
    Write("fields-4444.bmp", testing::BuildBMP({.width = 2,
                                                .height = 1,
                                                .bits = 16,
                                                .compression = 3,
                                                .masks = {0x0F00, 0x00F0, 0x000F},
                                                .pixels = {0x0F, 0x0F, 0xF0, 0x00}}));
    // The 56-byte header is the usual 40 bytes plus four masks, alpha included. The pixel reads as
    // 0xFFF003FF: red, blue and alpha are full and green is 0.
    Write("fields-101010.bmp",
          testing::BuildBMP({.headerSize = 56,
                             .width = 1,
                             .height = 1,
                             .bits = 32,
                             .compression = 6,
                             .masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
                             .pixels = {0xFF, 0x03, 0xF0, 0xFF}}));
}

void MakeIco() {
    using testing::BitmapEntry;
    using testing::BuildICO;
    // Red and alpha rise together from 0 to 63 * 4 = 252, so they fit a byte and the entry has
    // many levels of partial transparency.
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 8 * 8; ++i) {
        rgba.insert(rgba.end(),
                    {static_cast<uint8_t>(i * 4), 128, 255, static_cast<uint8_t>(i * 4)});
    }
    const Bytes png = testing::PngEntry(8, 8, true, rgba);
    // 4 × 2, 8 bits with an AND mask; 2 × 2, 32 bits with alpha.
    const Bytes indexed =
        BitmapEntry(4, 2, 8, {clRed, Lime, clBlue}, {0, 1, 2, 1, 2, 0, 1, 0}, {"1001", "0110"});
    // Pixels are blue, green, red, alpha; the alpha values 255, 128, 0 and 255 cover opaque, half
    // and fully transparent.
    const Bytes alpha = BitmapEntry(
        2, 2, 32, {}, {0, 0, 255, 255, 0, 255, 0, 128, 255, 0, 0, 0, 9, 9, 9, 255}, {"00", "11"});
    // Nine pixels at one bit take two bytes, padded to four a row, hence twelve bytes for three
    // rows.
    const Bytes mono = BitmapEntry(9, 3, 1, {clBlack, clWhite},
                                   {0xAA, 0x80, 0, 0, 0x55, 0x00, 0, 0, 0xFF, 0x80, 0, 0},
                                   {"100000001", "000000000", "111111111"});
    Write("entries.ico", BuildICO({indexed, alpha, mono}));
    // A PNG entry and a bitmap entry in one file, so that a reader has to tell them apart entry by
    // entry.
    Write("png.ico", BuildICO({png, indexed}));
    // Type 2 in the directory header marks a cursor instead of an icon.
    Write("alpha.cur", BuildICO({alpha}, 2));
    Write("overlong-chunk.ico", BuildICO({testing::PngWithOverlongChunk()}));
}

void MakeJpeg() {
    // 18 rows are no multiple of the 8-pixel block, so the last blocks are only partly picture.
    const TBitmap picture = Picture(24, 18, pf24bit);
    Write("baseline.jpg", EncodeJPEG(picture, 75, false, {}));
    Write("progressive.jpg", EncodeJPEG(picture, 50, true, {}));
    // 9 × 17 is one pixel past a block border on both sides. The braces hold one value per
    // component: one here, four for CMYK.
    Write("grey.jpg", testing::EncodeRawJPEG(JCS_GRAYSCALE, 1, 9, 17, {100}));
    Write("cmyk.jpg", testing::EncodeRawJPEG(JCS_CMYK, 4, 16, 8, {0, 0, 255, 128}));
    // Cutting off the last third also removes the end marker, so a decoder runs out of data within
    // the picture.
    const Bytes whole = EncodeJPEG(Picture(17, 9, pf24bit), 90, false, {});
    Write("truncated.jpg",
          Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() * 2 / 3)));
}

void MakePng() {
    namespace fs = std::filesystem;
    const fs::path scratch = fs::temp_directory_path() / "make_picture_corpus.png";
    // Samples are packed as PNG stores them, each row starting on a new byte. Five 4-bit pixels
    // take three bytes: 0x01, 0x22, 0x10 are the indexes 0, 1, 2, 2, 1 and a spare half byte. The
    // palette has three colours but two alpha values, and PNG takes the third as opaque. 16-bit
    // samples have the high byte first, so 0x12, 0x34 is the pixel that matches transparentGrey.
    const struct {
        const char* name;
        testing::PngFixture fixture;
    } fixtures[] = {
        {"rgb.png",
         {.width = 3,
          .height = 2,
          .colorType = 2,
          .samples = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 200, 100, 50, 1, 2, 3}}},
        {"rgba-interlaced.png",
         {.width = 3,
          .height = 3,
          .colorType = 6,
          .interlaced = true,
          .samples = std::vector<uint8_t>(36, 0x80)}},
        {"palette-4bit-trns.png",
         {.width = 5,
          .height = 2,
          .bitDepth = 4,
          .colorType = 3,
          .samples = {0x01, 0x22, 0x10, 0x21, 0x02, 0x20},
          .palette = {255, 0, 0, 0, 255, 0, 0, 0, 255},
          .paletteAlpha = {0, 128}}},
        {"grey-1bit.png",
         {.width = 10,
          .height = 2,
          .bitDepth = 1,
          .colorType = 0,
          .samples = {0xA5, 0x40, 0x5A, 0x80}}},
        {"grey-16bit-trns.png",
         {.width = 2,
          .height = 2,
          .bitDepth = 16,
          .colorType = 0,
          .samples = {0, 0, 0x12, 0x34, 0xFF, 0xFF, 0x80, 0},
          .transparentGrey = 0x1234}},
        {"grey-alpha.png", {.width = 2, .height = 1, .colorType = 4, .samples = {10, 255, 200, 0}}},
        {"rgb-16bit.png",
         {.width = 1,
          .height = 2,
          .bitDepth = 16,
          .colorType = 2,
          .samples = {0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0xFF, 0xFF}}},
    };
    // The fixture writer takes a file name, so each picture goes through the one scratch file and
    // is read back before the next overwrites it.
    for (const auto& f : fixtures) {
        testing::WritePngFixture(scratch.string(), f.fixture);
        Write(f.name, ReadBack(scratch.string()));
    }
    fs::remove(scratch);
    Write("overlong-chunk.png", testing::PngWithOverlongChunk());
}

void MakePcx() {
    // Mode and pixel format belong together; a new row needs a matching pair.
    const struct {
        const char* name;
        TPixelFormat format;
        int mode;
    } written[] = {{"mono.pcx", pf1bit, 1},
                   {"16colours.pcx", pf4bit, 2},
                   {"256colours.pcx", pf8bit, 3},
                   {"truecolour.pcx", pf24bit, 4}};
    for (const auto& w : written) {
        Bytes out;
        WritePCXFile(Picture(11, 5, w.format), w.mode, out);
        Write(w.name, out);
    }
    // Red, green and blue planes with an alpha plane after them, as ImageMagick writes.
    const TBitmap colours = Picture(7, 3, pf24bit);
    PCXCodec rgba;
    // The maxima are inclusive: with minima of 0, 6 and 2 declare 7 × 3, which must agree with the
    // size of colours.
    rgba.Header.Xmax = 6;
    rgba.Header.Ymax = 2;
    rgba.Header.NPlanes = 4;
    rgba.Header.BytesPerLine = 8; // an even count, one byte of padding
    Bytes fourPlanes;
    rgba.WritePCXHeader(fourPlanes);
    // PCX keeps the planes of a row together, so the plane loop runs inside the row loop.
    for (int32_t y = 0; y < colours.Height(); ++y) {
        const uint8_t* scan = colours.ScanLine(y);
        for (int plane = 0; plane < 4; ++plane) {
            Bytes line(rgba.Header.BytesPerLine, 0);
            for (int32_t x = 0; x < colours.Width(); ++x) {
                // A scan line holds blue, green, red, while the planes go red, green, blue: plane
                // 0 reads offset 2 and plane 2 offset 0. The alpha ramp ends at 6 * 40 = 240,
                // still within a byte.
                line[static_cast<size_t>(x)] =
                    plane == 3 ? static_cast<uint8_t>(x * 40) : scan[3 * x + 2 - plane];
            }
            rgba.EncodePCXRow(line, fourPlanes);
        }
    }
    Write("rgba.pcx", fourPlanes);
    // Version 3 takes the default 16 colours instead of the header's.
    Bytes old;
    WritePCXFile(Picture(6, 3, pf4bit), 2, old);
    // Byte 1 of a PCX header is the version. It is changed after writing, so the rest of the file
    // stays that of a normal 16-colour picture.
    old[1] = 3;
    Write("version3.pcx", old);
}

// A Targa header and what follows it.
Bytes Tga(uint8_t type, uint16_t w, uint16_t h, uint8_t depth, uint8_t descriptor, const Bytes& map,
          uint8_t mapDepth, const Bytes& data) {
    // The leading 4 is the length of the image ID and must match the four letters added after the
    // header.
    Bytes out = {4, static_cast<uint8_t>(map.empty() ? 0 : 1), type};
    // Bytes per map entry, rounded up: 15 and 16 bits give 2, 24 give 3. A mapDepth of 0 gives 0,
    // so the division below is done only when there is a map.
    const size_t entry = (mapDepth + 7u) / 8u;
    PutLE(out, 0, 2);
    PutLE(out, map.empty() ? 0 : static_cast<uint32_t>(map.size() / entry), 2);
    out.push_back(mapDepth);
    // The x and y origin, two 16-bit zeros written as one value.
    PutLE(out, 0, 4);
    PutLE(out, w, 2);
    PutLE(out, h, 2);
    out.push_back(depth);
    out.push_back(descriptor);
    // The header's 18 bytes are complete here; the format wants the ID, then the colour map, then
    // the pixels.
    out.insert(out.end(), {'s', 'e', 'e', 'd'});
    out.insert(out.end(), map.begin(), map.end());
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

void MakeTga() {
    for (int mode : {1, 2}) {
        Bytes out;
        WriteTGAFile(Picture(9, 4, mode == 1 ? pf8bit : pf24bit), mode, "Samen", out);
        Write(mode == 1 ? "colourmapped.tga" : "truecolour.tga", out);
    }
    // Run-length rows: a run packet passing the row's end, a raw packet; bottom-up.
    Write("rle24.tga", Tga(10, 3, 2, 24, 0, {}, 0, {0x83, 0, 0, 255, 0x01, 0, 255, 0, 255, 0, 0}));
    // Descriptor 0x30 is right to left (0x10) and top-down (0x20). A packet byte holds the count
    // less one, with the high bit set for a run: 0x81 repeats one pixel twice and 0x01 brings two
    // raw ones, together the 2 × 2 picture.
    Write("rle32-right-to-left.tga",
          Tga(10, 2, 2, 32, 0x30, {}, 0, {0x81, 1, 2, 3, 255, 0x01, 4, 5, 6, 0, 7, 8, 9, 128}));
    // The six map bytes are three 5-5-5 entries, low byte first: blue, green, red. A run of four
    // 2s fills the first row and four raw indexes the second.
    Write("rle8-map16.tga", Tga(9, 4, 2, 8, 0x20, {0x1F, 0x00, 0xE0, 0x03, 0x00, 0x7C}, 16,
                                {0x83, 2, 0x03, 0, 1, 2, 1}));
    // Stored as blue, green, red; read from the right, the row shows red, green, blue.
    Write("16bit-right-to-left.tga", Tga(2, 3, 1, 16, 0x10, {}, 0, {0x1F, 0, 0xE0, 3, 0, 0x7C}));
    Write("grey8.tga", Tga(3, 4, 2, 8, 0x20, {}, 0, {0, 64, 128, 255, 255, 128, 64, 0}));
    // One run of six two-byte pixels covers both rows of three, so a decoder must carry it over
    // the row's end.
    Write("grey16-rle.tga", Tga(11, 3, 2, 16, 0, {}, 0, {0x85, 200, 255}));
    // Twelve one-bit pixels take two bytes a row and leave four bits spare.
    Write("mono.tga", Tga(3, 12, 2, 1, 0x20, {}, 0, {0xA5, 0xF0, 0x5A, 0x0F}));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_corpus FOLDER\n");
        return 2;
    }
    const struct {
        const char* name;
        void (*make)();
    } formats[] = {{"bmp", MakeBmp}, {"ico", MakeIco}, {"jpeg", MakeJpeg},
                   {"png", MakePng}, {"pcx", MakePcx}, {"tga", MakeTga}};
    for (const auto& f : formats) {
        // The makers take no arguments and write through folder, so it must be set before the
        // call.
        folder = std::string(argv[1]) + "/" + f.name + "/";
        // Makes missing parents too and accepts a folder that exists, so the tool can run again
        // over an older corpus.
        std::filesystem::create_directories(folder);
        f.make();
    }
    return 0;
}
