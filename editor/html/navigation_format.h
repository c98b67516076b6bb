#pragma once
// The navigation link texts of the picture pages: a text with one placeholder for the link
// target, formatted as the class library formats a text with one string argument. Our own
// formatter: no text ever reaches a printf-style function.

#include <string>

namespace vistrel {

// Fills the placeholders: "%%" is a percent sign; "%s" (also "%0:s", and with "-", a width
// and a precision of up to 1000) is the target. Another type, "*", another index, a second
// placeholder without an index or a lone "%" raise EConvertError.
std::string FormatNavigationLink(const std::string& Format, const std::string& Target);

// The navigation link dialog's test: the text formats with one text argument and contains
// "%s".
bool CheckNavigationFormat(const std::string& Format);

} // namespace vistrel
