#pragma once
// BMP files and bare DIBs put together byte by byte, for the picture-format tests.

#include "tests/support/little_endian.h"
#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace vistrel::testing {

struct BmpFile {
    uint32_t headerSize = 40; // 12 OS/2 1.x, 16..64 OS/2 2.x, 40, 108 V4, 124 V5
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t sizeImage = 0;
    std::vector<uint32_t> masks = {}; // behind a 40-byte header, else inside the header
    std::vector<TColor> palette = {};
    std::vector<uint8_t> pixels = {}; // as stored, rows padded by the caller
    bool packed = false;              // pixel offset 0 in the file header
};

// Info header, masks, palette and pixels.
inline std::vector<uint8_t> BuildDIB(const BmpFile& f) {
    std::vector<uint8_t> out;
    const size_t entry = f.headerSize == 12 ? 3 : 4;
    if (f.headerSize == 12) {
        PutLE(out, 12, 4);
        PutLE(out, static_cast<uint32_t>(f.width), 2);
        PutLE(out, static_cast<uint32_t>(f.height), 2);
        PutLE(out, 1, 2);
        PutLE(out, f.bits, 2);
    } else {
        PutLE(out, f.headerSize, 4);
        PutLE(out, static_cast<uint32_t>(f.width), 4);
        PutLE(out, static_cast<uint32_t>(f.height), 4);
        PutLE(out, 1, 2);
        PutLE(out, f.bits, 2);
        PutLE(out, f.compression, 4);
        PutLE(out, f.sizeImage, 4);
        PutLE(out, 0, 4); // resolution
        PutLE(out, 0, 4);
        PutLE(out, f.colorsUsed, 4);
        PutLE(out, 0, 4);
        const bool inHeader = f.headerSize >= 52 && f.headerSize != 64;
        if (inHeader) {
            for (uint32_t m : f.masks) {
                PutLE(out, m, 4);
            }
        }
        out.resize(f.headerSize, 0); // the rest of a longer header is 0
        if (f.headerSize == 40) {
            for (uint32_t m : f.masks) {
                PutLE(out, m, 4);
            }
        }
    }
    for (TColor c : f.palette) {
        out.push_back(GetBValue(c));
        out.push_back(GetGValue(c));
        out.push_back(GetRValue(c));
        if (entry == 4) {
            out.push_back(0);
        }
    }
    out.insert(out.end(), f.pixels.begin(), f.pixels.end());
    return out;
}

inline std::vector<uint8_t> BuildBMP(const BmpFile& f) {
    const std::vector<uint8_t> dib = BuildDIB(f);
    const size_t entry = f.headerSize == 12 ? 3 : 4;
    const size_t masksBehind = f.headerSize == 40 ? f.masks.size() * 4 : 0;
    const size_t offBits = 14 + f.headerSize + masksBehind + f.palette.size() * entry;
    std::vector<uint8_t> out = {'B', 'M'};
    PutLE(out, static_cast<uint32_t>(14 + dib.size()), 4);
    PutLE(out, 0, 4);
    PutLE(out, f.packed ? 0 : static_cast<uint32_t>(offBits), 4);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

} // namespace vistrel::testing
