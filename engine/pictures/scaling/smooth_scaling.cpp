#include "engine/pictures/scaling/smooth_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include "engine/pictures/scaling/worker_pool.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

namespace {

constexpr int32_t FixedOne = int32_t{1} << TBlendFraction::Shift;
constexpr int32_t FixedHalf = FixedOne / 2;
constexpr int32_t FixedMask = FixedOne - 1;
// Within this distance of a half-way point the integer form may round the other way.
constexpr int32_t UnsureDistance = 128;

bool IsUnsure(int32_t product) {
    return std::abs((product & FixedMask) - FixedHalf) <= UnsureDistance;
}

// The loops, written once and compiled twice: for the baseline processor and for 256-bit
// vectors. The choice is made at run time by hand rather than by the linker's function
// selection, which sanitizers and static builds do not always support.

[[gnu::always_inline]] inline bool AnyUnsureLoop(int32_t fixed) {
    int32_t any = 0;
    for (int32_t d = 1; d <= 255; ++d) {
        any |= static_cast<int32_t>(IsUnsure(d * fixed));
    }
    return any != 0;
}

struct TOneFactor {
    int32_t Fixed;
    int32_t operator[](size_t) const { return Fixed; }
};

template <class Factors>
[[gnu::always_inline]] inline void BlendLoop(const uint8_t* __restrict a,
                                             const uint8_t* __restrict b, Factors fixed,
                                             uint8_t* __restrict out, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        out[i] = BlendFixed(a[i], b[i], fixed[i]);
    }
}

#if defined(__x86_64__)
#define VISTREL_AVX2_LOOPS 1

[[gnu::target("avx2")]] bool AnyUnsureAvx2(int32_t fixed) {
    return AnyUnsureLoop(fixed);
}

[[gnu::target("avx2")]] void BlendBytesAvx2(const uint8_t* a, const uint8_t* b, int32_t fixed,
                                            uint8_t* out, size_t n) {
    BlendLoop(a, b, TOneFactor{fixed}, out, n);
}

[[gnu::target("avx2")]] void BlendBytesByLaneAvx2(const uint8_t* a, const uint8_t* b,
                                                  const int32_t* fixed, uint8_t* out, size_t n) {
    BlendLoop(a, b, fixed, out, n);
}

bool HasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}
#endif

// Whether any difference from 1 to 255 is unsure with this factor.
bool AnyUnsure(int32_t fixed) {
#ifdef VISTREL_AVX2_LOOPS
    if (HasAvx2()) {
        return AnyUnsureAvx2(fixed);
    }
#endif
    return AnyUnsureLoop(fixed);
}

// out[i] = blend of a[i] and b[i] by one factor (a row fraction).
void BlendBytes(const uint8_t* a, const uint8_t* b, int32_t fixed, uint8_t* out, size_t n) {
#ifdef VISTREL_AVX2_LOOPS
    if (HasAvx2()) {
        BlendBytesAvx2(a, b, fixed, out, n);
        return;
    }
#endif
    BlendLoop(a, b, TOneFactor{fixed}, out, n);
}

// out[i] = blend of a[i] and b[i] by a factor of its own (column fractions).
void BlendBytesByLane(const uint8_t* a, const uint8_t* b, const int32_t* fixed, uint8_t* out,
                      size_t n) {
#ifdef VISTREL_AVX2_LOOPS
    if (HasAvx2()) {
        BlendBytesByLaneAvx2(a, b, fixed, out, n);
        return;
    }
#endif
    BlendLoop(a, b, fixed, out, n);
}

// The nearest integer (a half either way) and whether it is exact, for |value| < 2^31.
int32_t NearestInteger(Extended value, bool& exact) {
    const auto whole = static_cast<int32_t>(value);
    const Extended rest = value - whole;
    exact = rest == 0;
    return whole + (rest >= 0.5L) - (rest <= -0.5L);
}

// out[i] = Round((lower[i] - upper[i]) * f + upper[i]) for n channel bytes.
void BlendRows(const uint8_t* upper, const uint8_t* lower, const TBlendFraction& f, uint8_t* out,
               size_t n) {
    if (f.Fixed == 0 && !f.AnyExtended) {
        std::memcpy(out, upper, n);
        return;
    }
    BlendBytes(upper, lower, f.Fixed, out, n);
    if (f.AnyExtended) {
        for (size_t i = 0; i < n; ++i) {
            if (f.NeedsExtended(lower[i] - upper[i])) {
                out[i] = BlendExtended(upper[i], lower[i], f.Value);
            }
        }
    }
}

// Below this many target pixels a band does not pay for handing it to another thread.
constexpr int64_t MinPixelsPerBand = int64_t{1} << 16;
// Bands per thread: smaller bands even out threads that the system runs slower.
constexpr int64_t BandsPerThread = 2;

unsigned BandsFor(int32_t width, int32_t rows, unsigned threads) {
    const int64_t byWork = static_cast<int64_t>(width) * rows / MinPixelsPerBand;
    const int64_t n = std::min<int64_t>({byWork, rows, BandsPerThread * threads});
    return static_cast<unsigned>(std::max<int64_t>(n, 1));
}

} // namespace

TBlendFraction MakeBlendFraction(Extended f) {
    TBlendFraction r;
    r.Value = f;
    const Extended scaled = f * FixedOne;
    // Far outside [0, 1] the products would not fit; such fractions never occur in a
    // scaling, but stay exact all the same.
    if (!(std::fabs(scaled) <= FixedOne + 2)) {
        r.ExtendedDiffs.fill(~uint64_t{0});
        r.AnyExtended = true;
        return r;
    }
    bool exact = false;
    r.Fixed = NearestInteger(scaled, exact);
    // Nearly always no difference is unsure; look closer only when one is.
    if (exact || !AnyUnsure(r.Fixed)) {
        return r;
    }
    for (int32_t d = 1; d <= 255; ++d) {
        if (IsUnsure(d * r.Fixed)) {
            r.ExtendedDiffs[d >> 6] |= uint64_t{1} << (d & 63);
        }
    }
    r.AnyExtended = true;
    return r;
}

TScalePlan PrepareScale(int32_t sw, int32_t sh, int32_t w, int32_t h) {
    TScalePlan plan;
    plan.SW = sw;
    plan.SH = sh;
    plan.W = w;
    plan.H = h;
    plan.XS = static_cast<Extended>(w - 1) / (sw - 1);
    plan.YS = static_cast<Extended>(h - 1) / (sh - 1);
    try {
        plan.Col.resize(static_cast<size_t>(w));
        plan.ChannelFx.assign(static_cast<size_t>(w) * 3, 0);
        for (int32_t x = 0; x < w; ++x) {
            const Extended xx = x;
            const auto c = static_cast<int32_t>(Trunc(xx / plan.XS));
            // Columns before the last always have a right-hand neighbour; the bounds only
            // guard the reads.
            plan.Col[x] = std::clamp(c, 0, x == w - 1 ? sw - 1 : sw - 2);
            if (x == w - 1) {
                continue;
            }
            const TBlendFraction fx = MakeBlendFraction((xx - c * plan.XS) / plan.XS);
            std::fill_n(plan.ChannelFx.begin() + 3 * static_cast<size_t>(x), 3, fx.Fixed);
            if (fx.AnyExtended) {
                plan.ExtendedColumns.push_back({x, fx});
            }
        }
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
    return plan;
}

TRowScaler::TRowScaler(const TScalePlan& plan, const TBitmap& source)
    : plan_(plan), source_(source) {
    // A word fetched at the right-hand pixel of column x ends at byte 3 * col[x] + 7.
    const auto rowBytes = static_cast<int64_t>(source.RowBytes());
    while (wordColumns_ < plan.W - 1 && 3 * int64_t{plan.Col[wordColumns_]} + 7 <= rowBytes) {
        ++wordColumns_;
    }
    // One byte more for the fourth byte of the last word stored.
    const size_t bytes = static_cast<size_t>(plan.W) * 3 + 1;
    try {
        upper_.resize(bytes);
        lower_.resize(bytes);
        left_.resize(bytes);
        right_.resize(bytes);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory();
    }
}

void TRowScaler::InterpolateSourceRow(int32_t sourceRow, uint8_t* buffer) {
    const uint8_t* s = source_.ScanLine(sourceRow);
    const int32_t* col = plan_.Col.data();
    const int32_t last = plan_.W - 1;
    uint8_t* left = left_.data();
    uint8_t* right = right_.data();
    // Each word's fourth byte is overwritten by the next column's.
    int32_t x = 0;
    for (; x < wordColumns_; ++x) {
        const uint8_t* p = s + 3 * static_cast<size_t>(col[x]);
        std::memcpy(left + 3 * static_cast<size_t>(x), p, 4);
        std::memcpy(right + 3 * static_cast<size_t>(x), p + 3, 4);
    }
    for (; x < last; ++x) {
        const uint8_t* p = s + 3 * static_cast<size_t>(col[x]);
        std::memcpy(left + 3 * static_cast<size_t>(x), p, 3);
        std::memcpy(right + 3 * static_cast<size_t>(x), p + 3, 3);
    }
    // The last entry is not interpolated: it is the right-hand sample of the entry before,
    // taken from this buffer's own source row (its factor is 0).
    const uint8_t* p = s + 3 * (static_cast<size_t>(col[last - 1]) + 1);
    std::memcpy(left + 3 * static_cast<size_t>(last), p, 3);
    std::memcpy(right + 3 * static_cast<size_t>(last), p, 3);

    const size_t n = static_cast<size_t>(plan_.W) * 3;
    BlendBytesByLane(left, right, plan_.ChannelFx.data(), buffer, n);
    for (const auto& e : plan_.ExtendedColumns) {
        const size_t i = 3 * static_cast<size_t>(e.X);
        for (size_t ch = i; ch < i + 3; ++ch) {
            if (e.Fx.NeedsExtended(right[ch] - left[ch])) {
                buffer[ch] = BlendExtended(left[ch], right[ch], e.Fx.Value);
            }
        }
    }
}

void TRowScaler::ScaleRow(int32_t y, uint8_t* out, int32_t first, int32_t end) {
    const Extended yy = y;
    const auto truncated = static_cast<int32_t>(Trunc(yy / plan_.YS));
    const int32_t sy = std::clamp(truncated, 0, plan_.SH - 1);
    const Extended fy = (yy - truncated * plan_.YS) / plan_.YS;
    if (sy != cachedRow_) {
        const int32_t lowerRow = sy == plan_.SH - 1 ? sy : sy + 1;
        if (sy == cachedRow_ + 1) {
            std::swap(upper_, lower_);
        } else {
            InterpolateSourceRow(sy, upper_.data());
        }
        InterpolateSourceRow(lowerRow, lower_.data());
        cachedRow_ = sy;
    }
    const size_t from = 3 * static_cast<size_t>(first);
    BlendRows(upper_.data() + from, lower_.data() + from, MakeBlendFraction(fy), out,
              3 * static_cast<size_t>(end - first));
}

void ScaleRowsInParallel(const TScalePlan& plan, const TBitmap& source, int32_t firstRow,
                         int32_t endRow, int32_t firstColumn, int32_t endColumn,
                         const TRowWriter& write) {
    if (endRow <= firstRow || endColumn <= firstColumn) {
        return;
    }
    // Small pictures are scaled on this thread alone, without starting the pool.
    const bool share = static_cast<int64_t>(plan.W) * (endRow - firstRow) >= 2 * MinPixelsPerBand;
    TWorkerPool* pool = share ? &ScalingWorkers() : nullptr;
    const unsigned bands = pool ? BandsFor(plan.W, endRow - firstRow, pool->Threads() + 1) : 1;
    std::vector<std::exception_ptr> errors(bands);
    const std::function<void(unsigned)> scaleBand = [&](unsigned band) {
        try {
            const int64_t rows = endRow - firstRow;
            const auto from = static_cast<int32_t>(firstRow + rows * band / bands);
            const auto to = static_cast<int32_t>(firstRow + rows * (band + 1) / bands);
            TRowScaler scaler(plan, source);
            std::vector<uint8_t> row(static_cast<size_t>(endColumn - firstColumn) * 3);
            for (int32_t y = from; y < to; ++y) {
                scaler.ScaleRow(y, row.data(), firstColumn, endColumn);
                write(y, row.data());
            }
        } catch (...) {
            errors[band] = std::current_exception();
        }
    };
    if (bands == 1) {
        scaleBand(0);
    } else {
        pool->Run(bands, scaleBand);
    }
    for (const auto& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace vistrel
