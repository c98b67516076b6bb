#pragma once
// The class library's date-time value: days since 1899-12-30 00:00 as a double, the time
// of day in the fraction.

#include <cstdint>
#include <string>

namespace vistrel {

using TDateTime = double;

constexpr double HoursPerDay = 24;
constexpr double SecsPerDay = 86400;
constexpr double MSecsPerDay = 86400000;
// 1970-01-01 as a TDateTime.
constexpr double UnixDateDelta = 25569;

// The local date and time now, to the millisecond.
TDateTime Now();

// The time of day of value, rounded to whole milliseconds (a negative value counts by its
// distance from day 0, as the class library does).
void DecodeTime(TDateTime value, uint16_t& hour, uint16_t& min, uint16_t& sec, uint16_t& msec);

// The time of day in the German long time format "hh:nn:ss" (e.g. "07:05:09").
std::string TimeToStr(TDateTime value);

} // namespace vistrel
