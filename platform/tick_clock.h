#pragma once
// The system's millisecond tick count: monotonic, 32 bits wide, wrapping after about 49.7
// days. Core code reads it through GetTickCount; tests install a clock of their own.

#include <cstdint>

namespace vistrel {

class TickClock {
public:
    virtual ~TickClock() = default;
    // Milliseconds since an arbitrary fixed moment, modulo 2^32.
    virtual uint32_t GetTickCount() = 0;
};

// The monotonic clock of the system (milliseconds since boot).
class SystemTickClock final : public TickClock {
public:
    uint32_t GetTickCount() override;
};

// The clock in use: the installed one, or the system's.
TickClock& Ticks();
// Installs a clock (not owned); nullptr returns to the system's.
void SetTickClock(TickClock* clock);

inline uint32_t GetTickCount() {
    return Ticks().GetTickCount();
}

// Milliseconds from `since` to `now`, as a signed 32-bit difference, so a wrap of the
// counter between the two readings still gives a small positive number.
inline int32_t TicksSince(uint32_t since, uint32_t now) {
    return static_cast<int32_t>(now - since);
}

} // namespace vistrel
