#pragma once
// ICO files put together from their entries, for the icon tests and the fuzz seeds.

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/bmp_fixture.h"

namespace vistrel::testing {

inline std::vector<uint8_t> BuildICO(const std::vector<std::vector<uint8_t>>& entries,
                                     uint16_t type = 1) {
    std::vector<uint8_t> out;
    PutLE(out, 0, 2);
    PutLE(out, type, 2);
    PutLE(out, static_cast<uint32_t>(entries.size()), 2);
    size_t offset = 6 + 16 * entries.size();
    for (const auto& e : entries) {
        PutLE(out, 0, 4); // size and colour fields of 0: the entry's own header counts
        PutLE(out, 1, 2);
        PutLE(out, 0, 2);
        PutLE(out, static_cast<uint32_t>(e.size()), 4);
        PutLE(out, static_cast<uint32_t>(offset), 4);
        offset += e.size();
    }
    for (const auto& e : entries) {
        out.insert(out.end(), e.begin(), e.end());
    }
    return out;
}

// A BMP entry: colour rows (bottom-up, as given) and AND mask rows (top row first here,
// 1 = transparent).
inline std::vector<uint8_t> BitmapEntry(int32_t w, int32_t h, uint16_t bits,
                                        std::vector<TColor> palette, std::vector<uint8_t> rows,
                                        const std::vector<std::string>& mask) {
    std::vector<uint8_t> dib = BuildDIB({.width = w,
                                         .height = 2 * h,
                                         .bits = bits,
                                         .colorsUsed = static_cast<uint32_t>(palette.size()),
                                         .palette = palette,
                                         .pixels = rows});
    const size_t stride = (static_cast<size_t>(w) + 31) / 32 * 4;
    for (int32_t y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(stride, 0);
        for (int32_t x = 0; x < w && !mask.empty(); ++x) {
            if (mask[y][x] == '1') {
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        dib.insert(dib.end(), row.begin(), row.end());
    }
    return dib;
}

// A PNG entry of R,G,B or R,G,B,A pixels; throws std::runtime_error when libpng refuses.
inline std::vector<uint8_t> PngEntry(int32_t w, int32_t h, bool alpha,
                                     const std::vector<uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("libpng refuses the PNG entry");
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("libpng refuses the PNG entry");
    }
    out.resize(size);
    return out;
}

} // namespace vistrel::testing
