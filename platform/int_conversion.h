#pragma once
// Integer texts as the class library reads them: an optional sign, then decimal digits or
// '$' and hexadecimal digits, nothing else (no blanks, no "0x").

#include <cstdint>
#include <optional>
#include <string_view>

namespace vistrel {

// 0..15 for a hexadecimal digit of either case, -1 for any other character.
int HexDigitValue(char c);

// The 32-bit value of text; nullopt for anything else or a decimal value out of range.
// Hexadecimal takes up to 32 bits and wraps into the signed range ("$FFFFFFFF" is -1).
std::optional<int32_t> TryStrToInt(std::string_view text);

inline int32_t StrToIntDef(std::string_view text, int32_t defaultValue) {
    return TryStrToInt(text).value_or(defaultValue);
}

} // namespace vistrel
