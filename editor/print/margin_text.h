#pragma once
// The numbers of the margin edits as text: the general number format (up to 15
// significant digits) with the decimal separator of the user's locale.

#include <optional>
#include <string>

#include "platform/numbers.h"

namespace vistrel {

// 2.5 with ',' gives "2,5".
std::string FormatMarginValue(Extended Value, char DecimalSeparator);

// The number the text holds, written with DecimalSeparator (blanks around it allowed, an
// exponent too), or nothing when the text is no finite number.
std::optional<Extended> ParseMarginValue(const std::string& Text, char DecimalSeparator);

// Value with two decimals and the separator: "%.2f".
std::string FormatTwoDecimals(Extended Value, char DecimalSeparator);

} // namespace vistrel
