#pragma once
// PNG pictures decoded to straight-alpha B,G,R,A pixels, for the picture classes that carry
// PNG data inside another format (icon entries).

#include <cstdint>
#include <span>

#include "platform/byte_buffer.h"

namespace vistrel {

struct TBGRAImage {
    int32_t Width = 0;
    int32_t Height = 0;
    ByteBuffer Pixels; // B,G,R,A, rows without padding, top row first; the decoder writes all
};

// Decodes a whole PNG picture with libpng's simplified reader, which turns every kind of PNG
// into 8-bit sRGB (the file's gamma applied) with straight alpha, as icon entries are drawn;
// the PNG picture class keeps the full reader for its own transforms. Raises what
// CheckPNGData raises with the given message, and EInvalidGraphic with it for data libpng
// cannot read.
TBGRAImage DecodePNG(std::span<const uint8_t> data, const char* invalidMessage);

} // namespace vistrel
