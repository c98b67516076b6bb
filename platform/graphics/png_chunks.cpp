/*
 * Walks the chunks of a PNG by their declared lengths alone, without comparing checksums.
 */
#include "platform/graphics/png_chunks.h"

#include <cstring>

namespace vistrel {

bool PNGChunksFitData(std::span<const uint8_t> data) {
    constexpr size_t SignatureBytes = 8;
    constexpr size_t HeaderBytes = 8; // length and type
    constexpr size_t CrcBytes = 4;
    size_t at = SignatureBytes;
    // Tested in this order because at can pass the end when a chunk's checksum is cut off, and the
    // unsigned subtraction would then wrap.
    while (data.size() >= at && data.size() - at >= HeaderBytes) {
        const uint8_t* header = &data[at];
        const uint32_t length = (uint32_t{header[0]} << 24) | (uint32_t{header[1]} << 16) |
                                (uint32_t{header[2]} << 8) | header[3];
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

} // namespace vistrel
