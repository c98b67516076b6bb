/*
 * Rejects PNG data that should not reach the decoder, reading only the header fields and the chunk
 * lengths; no pixel is decoded and no checksum compared. CheckPNGData takes the size from
 * PeekPNGHeader, tests it by arithmetic alone and walks the chunks last, so that step runs only
 * for a plausible picture.
 */
#include "platform/graphics/png_check.h"

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

namespace {

constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBig32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// Compares the unpacked size with the most that dataBytes could inflate to. A 1000 x 1000 picture
// at 32 bits has rows of 4001 bytes, 4001000 in all, and so needs at least 3877 bytes of data.
bool DataCanHold(uint64_t dataBytes, uint32_t width, uint32_t height, int bitsPerPixel) {
    constexpr uint64_t BestRatio = 1032;
    const uint64_t bits = uint64_t{width} * static_cast<uint32_t>(std::max(bitsPerPixel, 0));
    const uint64_t rowBytes = 1 + bits / 8 + (bits % 8 != 0);
    uint64_t raw = 0;
    uint64_t room = 0;
    if (__builtin_mul_overflow(rowBytes, uint64_t{height}, &raw)) {
        return false;
    }
    // If the room overflows 64 bits it exceeds raw, which did fit, so the data suffice.
    return __builtin_mul_overflow(dataBytes, BestRatio, &room) || raw <= room;
}

// Whether every chunk (signature first), up to the end chunk, declares no more bytes than
// follow its length and type. Data that end before another chunk header end the walk: what
// is missing there libpng reports itself.
bool ChunksFitData(std::span<const uint8_t> data) {
    constexpr size_t HeaderBytes = 8; // length and type
    constexpr size_t CrcBytes = 4;
    size_t at = sizeof Signature;
    // The first comparison protects the unsigned subtraction: at can pass the end, because the
    // length check below leaves out the 4 checksum bytes.
    while (data.size() >= at && data.size() - at >= HeaderBytes) {
        const uint8_t* header = &data[at];
        const uint32_t length = ReadBig32(header);
        const size_t left = data.size() - at - HeaderBytes;
        if (length > left) {
            return false;
        }
        if (std::memcmp(header + 4, "IEND", 4) == 0) {
            return true;
        }
        at += HeaderBytes + length + CrcBytes;
    }
    return true;
}

} // namespace

bool IsPNG(std::span<const uint8_t> data) {
    return data.size() >= sizeof Signature && std::memcmp(data.data(), Signature, 8) == 0;
}

// The 26 bytes asked for reach exactly to the colour type at offset 25, the last byte read here.
std::optional<TPNGSize> PeekPNGHeader(std::span<const uint8_t> data) {
    // Signature, then the IHDR chunk: length, type, width, height, depth, colour type.
    if (!IsPNG(data) || data.size() < 8 + 8 + 10 || std::memcmp(&data[12], "IHDR", 4) != 0) {
        return std::nullopt;
    }
    const uint32_t width = ReadBig32(&data[16]);
    const uint32_t height = ReadBig32(&data[20]);
    const int depth = data[24];
    int channels;
    switch (data[25]) {
    case 0: // grey
    case 3: // palette
        channels = 1;
        break;
    case 2: // RGB
        channels = 3;
        break;
    case 4: // grey and alpha
        channels = 2;
        break;
    case 6: // RGBA
        channels = 4;
        break;
    default:
        return std::nullopt;
    }
    // PNG limits both sides to 2^31 - 1, which also lets the casts to int32_t keep their values.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        return std::nullopt;
    }
    return TPNGSize{static_cast<int32_t>(width), static_cast<int32_t>(height), depth * channels};
}

TPNGSize CheckPNGData(std::span<const uint8_t> data, const char* invalidMessage) {
    const std::optional<TPNGSize> size = PeekPNGHeader(data);
    if (!size) {
        throw EInvalidGraphic(invalidMessage);
    }
    const auto width = static_cast<uint32_t>(size->Width);
    const auto height = static_cast<uint32_t>(size->Height);
    if (uint64_t{width} * height > TBitmap::MaxPixels ||
        !DataCanHold(data.size(), width, height, size->BitsPerPixel)) {
        throw EPictureTooLarge(invalidMessage);
    }
    if (!ChunksFitData(data)) {
        throw EInvalidGraphic(invalidMessage);
    }
    return *size;
}

} // namespace vistrel
