#pragma once
// libpng refuses a chunk whose checksum does not match, so almost every mutation of a PNG
// would end at its first chunk. The PNG fuzzers set the checksums right before decoding.

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace vistrel {

// Rewrites the checksum of every whole chunk of the PNG data starting at `start` (at its
// signature); a chunk that runs past the end is left as it is.
inline void FixPngChunkCrcs(std::vector<uint8_t>& data, size_t start) {
    size_t at = start + 8;
    while (at + 12 <= data.size()) {
        const uint32_t length = (uint32_t{data[at]} << 24) | (uint32_t{data[at + 1]} << 16) |
                                (uint32_t{data[at + 2]} << 8) | data[at + 3];
        if (length > data.size() - at - 12) {
            return;
        }
        const auto crc = static_cast<uint32_t>(crc32(0, &data[at + 4], length + 4));
        for (int i = 0; i < 4; ++i) {
            data[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
}

} // namespace vistrel
