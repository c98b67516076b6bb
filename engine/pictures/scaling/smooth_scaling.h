#pragma once
// The bilinear kernel of the smooth bitmap. Every channel value is defined in extended
// precision as Round((b - a) * f + a), halves to even; the kernel reaches the same bytes
// with 32-bit integer arithmetic and falls back to extended precision exactly where the
// integer form could differ.
//
// Why the integer form is exact: f is held as F = f * 2^23 rounded. When that rounding is
// exact (f has at most 23 fraction bits), every step of the extended computation is exact
// too, so both agree, halves included. Otherwise (b - a) * f is never a half-integer, and
// the integer result a + floor(((b - a) * F + 2^22) / 2^23) is the nearest integer, as is
// the extended result (its rounding errors stay below 2^-55), unless (b - a) * F lies within
// 127.5 of a half-way point (the rounding of F moves it by at most that much). The
// differences |b - a| for which it lies within 128 are marked, and those channels are
// computed in extended precision.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/numbers.h"

namespace vistrel {

class TBitmap;

// One interpolation fraction (fx of a column or fy of a row) in its integer form.
struct TBlendFraction {
    static constexpr int Shift = 23;

    Extended Value = 0;
    int32_t Fixed = 0;
    // Bit |b - a| set: that difference is computed in extended precision.
    std::array<uint64_t, 4> ExtendedDiffs{};
    bool AnyExtended = false;

    bool NeedsExtended(int32_t diff) const {
        const auto d = static_cast<uint32_t>(diff < 0 ? -diff : diff);
        return (ExtendedDiffs[d >> 6] >> (d & 63)) & 1;
    }
};

TBlendFraction MakeBlendFraction(Extended f);

// Round((b - a) * f + a) in extended precision, as the definition says.
inline uint8_t BlendExtended(int32_t a, int32_t b, Extended f) {
    return static_cast<uint8_t>(Round(static_cast<Extended>(b - a) * f + a));
}

// The integer form alone (exact unless f.NeedsExtended(b - a)).
inline uint8_t BlendFixed(int32_t a, int32_t b, int32_t fixed) {
    constexpr int Shift = TBlendFraction::Shift;
    // (a + (b - a) * f) * 2^23, at most 255 * 2^23 + 128: it fits.
    const int32_t v = a * (int32_t{1} << Shift) + (b - a) * fixed;
    // To the nearest, an exact half to the even neighbour: the integer part's lowest bit
    // decides whether a fraction of exactly one half carries.
    const int32_t odd = (v >> Shift) & 1;
    return static_cast<uint8_t>((v + ((int32_t{1} << (Shift - 1)) - 1) + odd) >> Shift);
}

inline uint8_t Blend(int32_t a, int32_t b, const TBlendFraction& f) {
    return f.NeedsExtended(b - a) ? BlendExtended(a, b, f.Value) : BlendFixed(a, b, f.Fixed);
}

// What one scaling of SW x SH to W x H needs (both at least 2 x 2): the factors, the source
// column of every target column, the integer fx of every channel byte of a row (B,G,R per
// pixel; 0 for the last pixel, which is not interpolated) and the columns whose fx needs
// extended precision for some differences.
struct TScalePlan {
    int32_t SW = 0;
    int32_t SH = 0;
    int32_t W = 0;
    int32_t H = 0;
    Extended XS = 0;
    Extended YS = 0;
    std::vector<int32_t> Col;
    std::vector<int32_t> ChannelFx;
    struct ExtendedColumn {
        int32_t X;
        TBlendFraction Fx;
    };
    std::vector<ExtendedColumn> ExtendedColumns;
};

// Raises EOutOfMemory when the tables cannot be allocated.
TScalePlan PrepareScale(int32_t sw, int32_t sh, int32_t w, int32_t h);

// Makes target rows from a 24-bit source, keeping the interpolated upper and lower rows
// (W entries of B,G,R) for the next target row.
class TRowScaler {
public:
    TRowScaler(const TScalePlan& plan, const TBitmap& source);

    // Columns first to end - 1 of target row y as B,G,R bytes.
    void ScaleRow(int32_t y, uint8_t* out, int32_t first, int32_t end);

private:
    void InterpolateSourceRow(int32_t sourceRow, uint8_t* buffer);

    const TScalePlan& plan_;
    const TBitmap& source_;
    // Leading columns whose two source pixels can be fetched as two 4-byte words.
    int32_t wordColumns_ = 0;
    std::vector<uint8_t> upper_;
    std::vector<uint8_t> lower_;
    // The left and right source pixel of every column, gathered for the blend.
    std::vector<uint8_t> left_;
    std::vector<uint8_t> right_;
    int32_t cachedRow_ = 0x0FFFFFFF;
};

// Receives columns first to end - 1 of target row y as B,G,R bytes, on the thread that
// made the row.
using TRowWriter = std::function<void(int32_t y, const uint8_t* row)>;

// Makes the rows firstRow to endRow - 1 (columns firstColumn to endColumn - 1) and hands
// each to write; a large picture is shared out in bands of rows (each made in order) among
// the scaling threads and this one. The first failure of any band is raised here after all
// have ended.
void ScaleRowsInParallel(const TScalePlan& plan, const TBitmap& source, int32_t firstRow,
                         int32_t endRow, int32_t firstColumn, int32_t endColumn,
                         const TRowWriter& write);

} // namespace vistrel
