#pragma once
// Text and attribute values for HTML pages. Texts come in as UTF-8 (anything else is taken
// as Windows-1252); the tables apply by code point. The pages declare no character set, so
// what reaches a page is plain ASCII: every code point above 127 that no table names is
// written as a numeric character reference.

#include <string>
#include <string_view>

namespace vistrel {

// What SpecialCharTable gives for a character (33 entries: "<", ">", "&", the double quote,
// the soft hyphen and 28 signs of 161 to 191), empty when it has no entry.
std::string_view SpecialCharReplacement(char32_t Char);
// What CharEntityTable gives (61 entries: accented letters, "©" and "®" as named entities
// of HTML 4), empty when it has no entry.
std::string_view CharEntityReplacement(char32_t Char);

// Replace what their table names; every other character stays as it is.
std::string EncodeSpecialChars(const std::string& S);
std::string EncodeCharEntities(const std::string& S);
// Every code point above 127 as "&#N;"; ASCII stays as it is.
std::string EncodeNonAscii(const std::string& S);

// An attribute value for double quotes: "&", the double quote, "<" and ">" as named
// references, every code point above 127 as "&#N;".
std::string EscapeAttribute(const std::string& S);
// A link made from a file name: every byte of its UTF-8 form but the unreserved ones
// (letters, digits, "-", ".", "_", "~") and "/" percent-encoded.
std::string EncodeURLPath(const std::string& S);
// A whole URL: what a URL may hold stays (a valid URL comes back unchanged, its percent
// escapes included); every other byte of its UTF-8 form is percent-encoded.
std::string EncodeURL(const std::string& S);

} // namespace vistrel
