/*
 * Converts stored colours to the "#RRGGBB" text of HTML and back, resolving system colours on the
 * way out.
 */
#include "editor/html/html_colors.h"

#include "engine/routines/text_routines.h"
#include "platform/exceptions.h"
#include "platform/system_colors.h"
#include "platform/text_encoding.h"

#include <cstdio>

namespace vistrel {

std::string ColorToHTML(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    // Seven characters and the closing zero fill this buffer exactly.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb),
                  GetBValue(rgb));
    return text;
}

TColor HTMLToColor(const std::string& S) {
    const std::u32string chars = CodePointsOf(S);
    if (chars.size() != 7) {
        throw EConvertError("Konnte HTML-Code (" + S + ") nicht als Farbe interpretieren!!!");
    }
    // Cuts by code point; pair(1) skips the first character, so "#851A8B" gives 0x85, 0x1A and
    // 0x8B.
    const auto pair = [&chars](size_t at) {
        return static_cast<uint8_t>(HexToInt(Utf8Of(chars.substr(at, 2))));
    };
    return RGBColor(pair(1), pair(3), pair(5));
}

} // namespace vistrel
