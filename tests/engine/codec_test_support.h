#pragma once
// Small helpers for building picture files and bitmaps byte by byte in the codec tests.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel::testing {

using Bytes = std::vector<uint8_t>;

inline void Append(Bytes& out, std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
}

inline void Append(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A bitmap of the format whose rows (top first) start with the given bytes.
inline TBitmap BitmapWithRows(TPixelFormat format, int32_t width, const std::vector<Bytes>& rows,
                              std::vector<TPaletteEntry> palette = {}) {
    TBitmap b;
    b.SetPixelFormat(format);
    if (!palette.empty()) {
        b.SetPalette(std::move(palette));
    }
    b.SetSize(width, static_cast<int32_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y) {
        uint8_t* scan = b.ScanLine(static_cast<int32_t>(y));
        for (size_t i = 0; i < rows[y].size(); ++i) {
            scan[i] = rows[y][i];
        }
    }
    return b;
}

// The first bytes of a bitmap row.
inline Bytes RowStart(const TBitmap& b, int32_t row, size_t count) {
    const uint8_t* scan = b.ScanLine(row);
    return Bytes(scan, scan + count);
}

} // namespace vistrel::testing
