#pragma once
// Colours in the "#RRGGBB" form of HTML attributes.

#include "platform/types.h"

#include <string>

namespace vistrel {

// "#RRGGBB" in upper-case digits; a system colour is resolved to its RGB value first.
std::string ColorToHTML(TColor Color);

// Parses a text of exactly 7 characters (code points): the first is not looked at, then
// red, green and blue as pairs of hexadecimal digits of either case. Another length raises
// EConvertError "Konnte HTML-Code (%s) nicht als Farbe interpretieren!!!", a pair that is no
// hexadecimal number HexToInt's EConvertError.
TColor HTMLToColor(const std::string& S);

} // namespace vistrel
