#include "tests/engine/picture_bombs.h"

#include <zlib.h>

#include <stdexcept>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_codec.h"
#include "tests/platform/bmp_fixture.h"
#include "tests/support/little_endian.h"

namespace vistrel::testing {

namespace {

// 16384 × 16384 is 268435456 pixels, or 805306368 bytes at 24 bits.
constexpr uint32_t Side = 16384;

// PNG stores its numbers with the highest byte first, unlike the formats below, which use PutLE.
void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

// The length counts the data alone, but the checksum covers type and data together, which is why
// the two are joined first. The type must have four characters.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBig32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A valid start: the header, then the first compressed rows of black.
std::vector<uint8_t> Png(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, width);
    PutBig32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    PutChunk(out, "IHDR", header);
    // A row of 16384 RGB pixels takes 1 + 3 × 16384 = 49153 bytes with its filter byte, so these
    // 4096 end inside the first row.
    const std::vector<uint8_t> rows(4096, 0);
    uLongf packedSize = compressBound(rows.size());
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), rows.size(), 9) != Z_OK) {
        throw std::runtime_error("zlib refuses the rows");
    }
    // compressBound gave only an upper limit. Without the cut to the size compress2 reports, zeros
    // would follow the stream in the chunk.
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

// The frame of a small JPEG made to declare 16383 x 16383: its scans, of the small
// picture, end long before the frame's blocks do.
std::vector<uint8_t> JpegDeclaringHuge(bool progressive) {
    TBitmap small;
    small.SetPixelFormat(pf24bit);
    small.SetSize(16, 16);
    std::vector<uint8_t> jpeg = EncodeJPEG(small, 75, progressive, {});
    // Walks the segments from behind the two-byte start marker. A segment's length counts its own
    // two bytes but not the marker, hence the step of 2 + length. The loop condition keeps the
    // reads and writes up to at + 8 inside the data.
    for (size_t at = 2; at + 9 <= jpeg.size();) {
        const uint8_t marker = jpeg[at + 1];
        if (marker == 0xC0 || marker == 0xC2) {
            // Behind marker, length and the precision byte come height and width, two bytes each;
            // 0x3F 0xFF is 16383.
            for (size_t field : {at + 5, at + 7}) {
                jpeg[field] = 0x3F;
                jpeg[field + 1] = 0xFF;
            }
            return jpeg;
        }
        at += 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
    }
    throw std::runtime_error("no frame header");
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

// An icon directory of `count` entries that all point at one picture after it.
std::vector<uint8_t> IconPointingAtOne(size_t count, const std::vector<uint8_t>& picture) {
    std::vector<uint8_t> out;
    PutLE(out, 0, 2);
    PutLE(out, 1, 2);
    PutLE(out, count, 2);
    // Each entry takes 16 bytes after the 6 of the directory head, and all carry the same offset:
    // for 20 entries 6 + 320 = 326. The count is stored in two bytes, so 65535 is the most it can
    // be.
    for (size_t i = 0; i < count; ++i) {
        PutLE(out, 0, 4);
        PutLE(out, 1, 2);
        PutLE(out, 32, 2);
        PutLE(out, picture.size(), 4);
        PutLE(out, 6 + 16 * count, 4);
    }
    out.insert(out.end(), picture.begin(), picture.end());
    return out;
}

// The header is 18 bytes. Type 2 is plain and type 10 run-length coded; there, 0xFF starts a run
// of 128 pixels with three colour bytes, so 64 bytes of 0xFF make 16 × 128 = 2048 pixels.
std::vector<uint8_t> Targa(uint8_t type, uint16_t side, std::vector<uint8_t> rows) {
    std::vector<uint8_t> out = {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutLE(out, side, 2);
    PutLE(out, side, 2);
    out.insert(out.end(), {24, 0x20});
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

// 8 bits in three planes, the picture's runs cut after four of them.
std::vector<uint8_t> Pcx() {
    std::vector<uint8_t> out = {10, 5, 1, 8};
    PutLE(out, 0, 4);
    // The limits are inclusive, hence Side - 1 for a width of Side.
    PutLE(out, Side - 1, 2);
    PutLE(out, Side - 1, 2);
    out.resize(65, 0);
    out.push_back(3);
    PutLE(out, Side, 2);
    PutLE(out, 1, 2);
    out.resize(128, 0);
    // Each pair is a run of 63 bytes, 252 in all, where one line of one plane takes 16384.
    out.insert(out.end(), {0xFF, 0x20, 0xFF, 0x20, 0xFF, 0x20, 0xFF, 0x20});
    return out;
}

std::vector<uint8_t> RunLengthBmp() {
    std::vector<uint8_t> packets;
    for (int i = 0; i < 16; ++i) {
        // 255 pixels of colour 1 in each packet: 16 × 255 = 4080 pixels, less than one row.
        packets.insert(packets.end(), {0xFF, 0x01});
    }
    packets.insert(packets.end(), {0x00, 0x01}); // end of bitmap
    return BuildBMP({.width = static_cast<int32_t>(Side),
                     .height = static_cast<int32_t>(Side),
                     .bits = 8,
                     .compression = 1,
                     .palette = std::vector<TColor>(256, clWhite),
                     .pixels = packets});
}

} // namespace

std::vector<uint8_t> PngWithOverlongChunk() {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutBig32(header, 1);
    PutBig32(header, 1);
    header.insert(header.end(), {8, 2, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutBig32(out, 1936946035);
    out.insert(out.end(), {'s', 'P', 'L', 'T', 'b', 'o', 'm', 'b', 0, 8});
    out.resize(159, 0);
    return out;
}

std::vector<PictureBomb> PictureBombs() {
    const std::vector<uint8_t> png = Png(Side, Side);
    const std::vector<uint8_t> overlongChunk = PngWithOverlongChunk();
    const std::vector<uint8_t> progressive = JpegDeclaringHuge(true);
    const int32_t side = static_cast<int32_t>(Side);
    return {
        {"rgb.png", png},
        {"overlong-chunk.png", overlongChunk},
        {"overlong-chunk.ico", IconPointingAtOne(1, overlongChunk)},
        {"progressive.jpg", progressive},
        {"cut-progressive.jpg", Cut(progressive, progressive.size() / 2)},
        {"baseline.jpg", JpegDeclaringHuge(false)},
        {"header-only.tga", Targa(2, 0xFFFF, {})}, // beyond the pixel limit as well
        {"run-length.tga", Targa(10, Side, std::vector<uint8_t>(64, 0xFF))},
        {"three-planes.pcx", Pcx()},
        {"run-length.bmp", RunLengthBmp()},
        {"rows-missing.bmp", BuildBMP({.width = side, .height = side, .bits = 24})},
        {"png-entries.ico", IconPointingAtOne(20, png)},
        {"many-png-entries.ico", IconPointingAtOne(65535, png)},
        {"bitmap-entry.ico", IconPointingAtOne(1, BuildDIB({.width = side, .height = 2 * side}))},
    };
}

} // namespace vistrel::testing
