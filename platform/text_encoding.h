#pragma once
// Text read from files the Windows program wrote: valid UTF-8 stays, anything else is
// taken as Windows-1252 so umlauts of old documents survive.

#include <string>
#include <string_view>

namespace vistrel {

bool IsValidUtf8(std::string_view bytes);

// The code points of a text taken by the rule below: valid UTF-8 as it is, anything else as
// Windows-1252.
std::u32string CodePointsOf(std::string_view text);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
std::string Utf8Of(std::u32string_view codePoints);

// Converts Windows-1252 bytes to UTF-8 (undefined code points become U+FFFD).
std::string Windows1252ToUtf8(std::string_view bytes);

// The rule for "ANSI" strings read from a file.
std::string DecodeAnsiText(std::string_view bytes);

// Upper-cases the letters a..z only, as the class library's ANSI compare of names does.
std::string UpperCaseAscii(std::string_view text);
inline char UpperCaseAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace vistrel
