#pragma once
// PNG pictures decoded to straight-alpha B,G,R,A pixels, for the picture classes that carry
// PNG data inside another format (icon entries).

#include <cstdint>
#include <optional>
#include <span>

#include "platform/byte_buffer.h"

namespace vistrel {

struct TBGRAImage {
    int32_t Width = 0;
    int32_t Height = 0;
    ByteBuffer Pixels; // B,G,R,A, rows without padding, top row first; the decoder writes all
};

// Whether the bytes start with the PNG signature.
bool IsPNG(std::span<const uint8_t> data);

// Width, height and bits per pixel from the PNG header, without decoding.
struct TPNGSize {
    int32_t Width = 0;
    int32_t Height = 0;
    int BitsPerPixel = 0;
};
std::optional<TPNGSize> PeekPNGHeader(std::span<const uint8_t> data);

// Whether PNG data of this many bytes can hold a picture of this size and depth: its rows,
// a filter byte each, shrink at best about 1032:1 in zlib's stream.
bool PNGDataCanHold(uint64_t dataBytes, uint32_t width, uint32_t height, int bitsPerPixel);

// Decodes a whole PNG picture; raises EInvalidGraphic with the given message for data libpng
// cannot read and for a chunk longer than the data, EPictureTooLarge with it for a picture
// beyond the bitmap's pixel limit or beyond what the data can hold.
TBGRAImage DecodePNG(std::span<const uint8_t> data, const char* invalidMessage);

} // namespace vistrel
