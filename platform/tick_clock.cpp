#include "platform/tick_clock.h"

#include <chrono>

namespace vistrel {

namespace {
TickClock* installed = nullptr;
}

uint32_t SystemTickClock::GetTickCount() {
    // steady_clock is CLOCK_MONOTONIC: it never jumps with the wall clock.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ms));
}

TickClock& Ticks() {
    static SystemTickClock system;
    return installed ? *installed : system;
}

void SetTickClock(TickClock* clock) {
    installed = clock;
}

} // namespace vistrel
