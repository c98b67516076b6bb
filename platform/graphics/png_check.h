#pragma once
// What both PNG readers (the icon's entries and the PNG picture class) check of the data
// before libpng sees them: the signature and header, the picture's size against the bitmap's
// pixel limit and against what the data can hold, and every chunk's length, since libpng
// allocates a chunk's declared length before it reads the chunk, so a few bytes could make it
// ask for gigabytes.

#include <cstdint>
#include <optional>
#include <span>

namespace vistrel {

// Whether the bytes start with the PNG signature.
bool IsPNG(std::span<const uint8_t> data);

// Width, height and bits per pixel from the PNG header, without decoding.
struct TPNGSize {
    int32_t Width = 0;
    int32_t Height = 0;
    int BitsPerPixel = 0;
};
std::optional<TPNGSize> PeekPNGHeader(std::span<const uint8_t> data);

// The header of data libpng may be given. Raises EInvalidGraphic with the message for data
// without a usable header and for a chunk longer than the data, EPictureTooLarge with it for
// a picture beyond the bitmap's pixel limit or beyond what the data can hold: its rows, a
// filter byte each, shrink at best about 1032:1 in zlib's stream.
TPNGSize CheckPNGData(std::span<const uint8_t> data, const char* invalidMessage);

} // namespace vistrel
