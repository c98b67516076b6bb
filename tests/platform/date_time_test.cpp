#include "platform/date_time.h"

#include <ctime>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DateTime, TimeOfDayIsTheFractionRoundedToMilliseconds) {
    struct Case {
        TDateTime value;
        const char* text;
        uint16_t msec;
    };
    const Case cases[] = {
        {0.0, "00:00:00", 0},
        {0.5, "12:00:00", 0},
        {45000.25 + 5.007 / SecsPerDay, "06:00:05", 7},
        {(3600 + 120 + 3.25) / SecsPerDay, "01:02:03", 250},
        {59.9996 / SecsPerDay, "00:01:00", 0},    // rounds up into the next minute
        {1 - 0.0001 / SecsPerDay, "00:00:00", 0}, // and past midnight
        {-1.25, "06:00:00", 0},                   // 1899-12-29 06:00
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeToStr(c.value), c.text) << c.value;
        uint16_t h, m, s, ms;
        DecodeTime(c.value, h, m, s, ms);
        EXPECT_EQ(ms, c.msec) << c.value;
    }
}

TEST(DateTime, NowCountsDaysFrom1899) {
    // Within a day of the Unix clock, whatever the time zone.
    const double unixDays = UnixDateDelta + static_cast<double>(std::time(nullptr)) / SecsPerDay;
    const TDateTime now = Now();
    EXPECT_NEAR(now, unixDays, 1.0);
    EXPECT_LE(now, Now());
}

} // namespace
} // namespace vistrel
