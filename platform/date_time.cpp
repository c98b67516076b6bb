/*
 * Reads the clock as a local day count and splits the time of day out of such a value into fields
 * and text. Both directions go through whole milliseconds, because the day fraction of a double is
 * not exact.
 */
#include "platform/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vistrel {

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Local wall-clock time counted from the Unix day, in the date-time's days.
    const int64_t localSeconds = static_cast<int64_t>(seconds) + local.tm_gmtoff;
    const int64_t localMs = localSeconds * 1000 + ms % 1000;
    // Local 1970-01-02 06:00 gives 25569 + 1.25 = 25570.25.
    return UnixDateDelta + static_cast<double>(localMs) / MSecsPerDay;
}

void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec) {
    // Rounding before the split lets a carry reach every field: 0.999999999999 becomes 86400000
    // ms, which the fmod below wraps to 00:00:00.
    double totalMs = std::nearbyint(std::fabs(value) * MSecsPerDay);
    // NaN and infinity become midnight; converting them to an integer would be undefined.
    if (!std::isfinite(totalMs)) {
        totalMs = 0;
    }
    const auto msOfDay = static_cast<int64_t>(std::fmod(totalMs, MSecsPerDay));
    hour = static_cast<uint16_t>(msOfDay / 3600000);
    min = static_cast<uint16_t>(msOfDay / 60000 % 60);
    sec = static_cast<uint16_t>(msOfDay / 1000 % 60);
    msec = static_cast<uint16_t>(msOfDay % 1000);
}

std::string TimeToStr(TDateTime value) {
    uint16_t hour, min, sec, msec;
    DecodeTime(value, hour, min, sec, msec);
    char text[32];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", unsigned{hour}, unsigned{min},
                  unsigned{sec});
    return text;
}

} // namespace vistrel
