/*
 * Resamples a bitmap in two passes: a lambda interpolates one source row across the target width
 * into packed B, G, R entries, and the row loop then blends two such rows vertically. Both passes
 * round to whole channel values, so the second works on rounded input. The two row buffers live
 * across target rows and are refilled only when the source row changes.
 */
#include "tests/engine/smooth_reference.h"

#include <cmath>

#include "platform/graphics/bitmap.h"

namespace vistrel {

std::vector<uint8_t> ReferenceSmoothScale(const TBitmap& source, int32_t w, int32_t h) {
    const int32_t sw = source.Width();
    const int32_t sh = source.Height();
    const long double xs = static_cast<long double>(w - 1) / (sw - 1);
    const long double ys = static_cast<long double>(h - 1) / (sh - 1);
    std::vector<int32_t> col(static_cast<size_t>(w));
    for (int32_t x = 0; x < w; ++x) {
        col[x] = static_cast<int32_t>(static_cast<long double>(x) / xs);
    }

    std::vector<uint32_t> upper(static_cast<size_t>(w));
    std::vector<uint32_t> lower(static_cast<size_t>(w));
    // Neither this value nor the one after it equals row 0, so the first target row fills both
    // buffers.
    int32_t cached = 0x0FFFFFFF;
    auto computeBuffer = [&](int32_t s, std::vector<uint32_t>& buffer) {
        const uint8_t* row = source.ScanLine(s);
        for (int32_t x = 0; x <= w - 2; ++x) {
            const int32_t c = col[x];
            const long double fx = (static_cast<long double>(x) - c * xs) / xs;
            uint32_t entry = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t left = row[3 * c + ch];
                const int32_t right = row[3 * (c + 1) + ch];
                const auto v = static_cast<uint32_t>(
                    std::nearbyintl(static_cast<long double>(right - left) * fx + left));
                entry |= v << (8 * ch);
            }
            buffer[x] = entry;
        }
        // The last column is copied, not blended: it takes the right neighbour used by the column
        // before it. From 5 to 3 pixels xs is 0.5, col[1] is 2, and this reads pixel 3, not 4.
        const int32_t last = col[w - 2] + 1;
        buffer[w - 1] = row[3 * last] | row[3 * last + 1] << 8 | row[3 * last + 2] << 16;
    };

    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int32_t y = 0; y < h; ++y) {
        const auto sy = static_cast<int32_t>(static_cast<long double>(y) / ys);
        const long double fy = (static_cast<long double>(y) - sy * ys) / ys;
        if (sy != cached) {
            // The last source row serves as its own lower neighbour, which keeps ScanLine inside
            // the bitmap.
            const int32_t lowerRow = sy == sh - 1 ? sy : sy + 1;
            if (sy == cached + 1) {
                // One row further down, the old lower row is the new upper one, so only one row is
                // computed.
                upper = lower;
                computeBuffer(lowerRow, lower);
            } else {
                computeBuffer(sy, upper);
                computeBuffer(lowerRow, lower);
            }
            cached = sy;
        }
        uint8_t* target = out.data() + static_cast<size_t>(y) * w * 4;
        for (int32_t x = 0; x < w; ++x) {
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t u = (upper[x] >> (8 * ch)) & 0xFF;
                const int32_t l = (lower[x] >> (8 * ch)) & 0xFF;
                target[4 * x + ch] =
                    static_cast<uint8_t>(std::nearbyintl(static_cast<long double>(l - u) * fy + u));
            }
            target[4 * x + 3] = 0;
        }
    }
    return out;
}

} // namespace vistrel
