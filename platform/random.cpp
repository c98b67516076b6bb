#include "platform/random.h"

#include <chrono>

namespace vistrel {

uint32_t RandSeed = 0;

namespace {
constexpr uint32_t kMultiplier = 134775813u;
constexpr uint32_t kIncrement = 1u;
} // namespace

int32_t Random(int32_t n) {
    RandSeed = RandSeed * kMultiplier + kIncrement;
    const uint64_t product = static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n);
    return static_cast<int32_t>(product >> 32);
}

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandSeed =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SkipRandom(uint64_t draws) {
    // seed -> a * seed + c composed with itself: (a, c) o (a, c) = (a * a, a * c + c).
    uint32_t a = kMultiplier;
    uint32_t c = kIncrement;
    uint32_t seed = RandSeed;
    while (draws != 0) {
        if (draws & 1u) {
            seed = a * seed + c;
        }
        c = a * c + c;
        a = a * a;
        draws >>= 1;
    }
    RandSeed = seed;
}

} // namespace vistrel
