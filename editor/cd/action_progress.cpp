/*
 * Fits 64-bit byte counts into the 32-bit range of a progress bar, keeping small counts exact and
 * scaling large ones.
 */
#include "editor/cd/action_progress.h"

#include <algorithm>
#include <limits>

namespace vistrel {

namespace {

constexpr uint64_t IntMax = std::numeric_limits<int32_t>::max();

} // namespace

int32_t BarMaximum(uint64_t Maximum) {
    return static_cast<int32_t>(std::min(Maximum, IntMax));
}

int32_t BarPosition(uint64_t Position, uint64_t Maximum) {
    Position = std::min(Position, Maximum);
    if (Maximum <= IntMax) {
        return static_cast<int32_t>(Position);
    }
    // Maximum is above IntMax here, so it can't be zero. The product needs up to 95 bits: position
    // 2147483647 of 4294967294 becomes 1073741823, half the bar.
    return static_cast<int32_t>(static_cast<unsigned __int128>(Position) * IntMax / Maximum);
}

} // namespace vistrel
