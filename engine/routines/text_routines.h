#pragma once
// Small path and text routines shared across the system.

#include "platform/date_time.h"

#include <cstdint>
#include <string>

namespace vistrel {

// S with a trailing '/', unless S is empty or already ends in '/' or '\' (a name made on
// Windows).
std::string IncludeTrailingBackslash(const std::string& S);

// S without the part from its last period on, unless a '/', '\' or ':' follows that period
// (then the period belongs to a folder or drive and S has no extension).
std::string RemoveFileExt(const std::string& S);

// Text in double quotes as it stands, as messages show a name and tags an attribute value.
inline std::string Quoted(const std::string& Text) {
    return "\"" + Text + "\"";
}

inline std::string IfThenStr(bool Condition, const std::string& TrueText,
                             const std::string& FalseText) {
    return Condition ? TrueText : FalseText;
}

// The value of the hexadecimal digits S (either case, no prefix, sign or blank) in 32 bits
// that wrap, so only the last eight digits count; "" gives 0. Raises EConvertError
// "Kann %s nicht als hexadezimale Zahl interpretieren!" with S in upper case.
int32_t HexToInt(const std::string& S);

// Value with the given number of decimals and the German decimal comma, as "%.*f" rounds
// it: 0.25 with 1 decimal gives "0,2".
std::string GermanDecimal(double Value, int Decimals);

// The span Later - Earlier, rounded to whole milliseconds, as the time of day in the long
// time format, a period and the milliseconds without leading zeros: "00:00:05.7".
std::string ElapsedText(TDateTime Earlier, TDateTime Later);

} // namespace vistrel
