#pragma once
// Text read from files the Windows program wrote: valid UTF-8 stays, anything else is
// taken as Windows-1252 so umlauts of old documents survive.

#include <string>
#include <string_view>

namespace vistrel {

bool IsValidUtf8(std::string_view bytes);

// Converts Windows-1252 bytes to UTF-8 (undefined code points become U+FFFD).
std::string Windows1252ToUtf8(std::string_view bytes);

// The rule for "ANSI" strings read from a file.
std::string DecodeAnsiText(std::string_view bytes);

// Upper-cases the letters a..z only, as the class library's ANSI compare of names does.
std::string UpperCaseAscii(std::string_view text);

} // namespace vistrel
