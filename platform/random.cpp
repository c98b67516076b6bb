#include "platform/random.h"

#include <chrono>

namespace vistrel {

uint32_t RandSeed = 0;

int32_t Random(int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    const uint64_t product = static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n);
    return static_cast<int32_t>(product >> 32);
}

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandSeed =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace vistrel
