/*
 * Turns text into HTML-ready text and links into URL form. The HTML encoders share one loop, which
 * asks a replacement function about each code point and, if told to, writes the characters left
 * above 127 as numbers; they differ in that function and that switch. The URL encoders work on
 * UTF-8 bytes instead, and nothing is kept between calls. When encoders are chained, the one that
 * replaces "&" has to run first, or it would escape the references the other one made.
 */
#include "editor/html/html_escaping.h"

#include "platform/int_conversion.h"
#include "platform/percent_encoding.h"
#include "platform/text_encoding.h"

#include <array>

namespace vistrel {

namespace {

// Replacement must not be an empty string: an empty result is how Lookup tells ByCodePoint that a
// character has no entry.
struct THTMLCharEntry {
    char32_t Char;
    const char* Replacement;
};

// 0xA9 and 0xAE are not here but in CharEntityTable; no character stands in both tables, so
// chaining the two encoders never has to choose between two replacements.
constexpr std::array<THTMLCharEntry, 33> SpecialCharTable = {{
    {U'<', "&lt;"},   {U'>', "&gt;"},   {U'&', "&amp;"},  {U'"', "&quot;"}, {0xAD, "&shy;"},
    {0xA1, "&#161;"}, {0xA2, "&#162;"}, {0xA3, "&#163;"}, {0xA4, "&#164;"}, {0xA5, "&#165;"},
    {0xA6, "&#166;"}, {0xA7, "&#167;"}, {0xA8, "&#168;"}, {0xAA, "&#170;"}, {0xAB, "&#171;"},
    {0xAC, "&#172;"}, {0xAF, "&#175;"}, {0xB0, "&#176;"}, {0xB1, "&#177;"}, {0xB2, "&#178;"},
    {0xB3, "&#179;"}, {0xB4, "&#180;"}, {0xB5, "&#181;"}, {0xB6, "&#182;"}, {0xB7, "&#183;"},
    {0xB8, "&#184;"}, {0xB9, "&#185;"}, {0xBA, "&#186;"}, {0xBB, "&#187;"}, {0xBC, "&#188;"},
    {0xBD, "&#189;"}, {0xBE, "&#190;"}, {0xBF, "&#191;"},
}};

constexpr std::array<THTMLCharEntry, 61> CharEntityTable = {{
    // grave
    {U'à', "&agrave;"},
    {U'è', "&egrave;"},
    {U'ì', "&igrave;"},
    {U'ò', "&ograve;"},
    {U'ù', "&ugrave;"},
    {U'À', "&Agrave;"},
    {U'È', "&Egrave;"},
    {U'Ì', "&Igrave;"},
    {U'Ò', "&Ograve;"},
    {U'Ù', "&Ugrave;"},
    // acute
    {U'á', "&aacute;"},
    {U'é', "&eacute;"},
    {U'í', "&iacute;"},
    {U'ó', "&oacute;"},
    {U'ú', "&uacute;"},
    {U'Á', "&Aacute;"},
    {U'É', "&Eacute;"},
    {U'Í', "&Iacute;"},
    {U'Ó', "&Oacute;"},
    {U'Ú', "&Uacute;"},
    // circumflex
    {U'â', "&acirc;"},
    {U'ê', "&ecirc;"},
    {U'î', "&icirc;"},
    {U'ô', "&ocirc;"},
    {U'û', "&ucirc;"},
    {U'Â', "&Acirc;"},
    {U'Ê', "&Ecirc;"},
    {U'Î', "&Icirc;"},
    {U'Ô', "&Ocirc;"},
    {U'Û', "&Ucirc;"},
    // tilde
    {U'ã', "&atilde;"},
    {U'ñ', "&ntilde;"},
    {U'õ', "&otilde;"},
    {U'Ã', "&Atilde;"},
    {U'Ñ', "&Ntilde;"},
    {U'Õ', "&Otilde;"},
    // umlaut
    {U'ä', "&auml;"},
    {U'ë', "&euml;"},
    {U'ï', "&iuml;"},
    {U'ö', "&ouml;"},
    {U'ü', "&uuml;"},
    {U'Ä', "&Auml;"},
    {U'Ë', "&Euml;"},
    {U'Ï', "&Iuml;"},
    {U'Ö', "&Ouml;"},
    {U'Ü', "&Uuml;"},
    // ring
    {U'å', "&aring;"},
    {U'Å', "&Aring;"},
    // others
    {U'æ', "&aelig;"},
    {U'ß', "&szlig;"},
    {U'Æ', "&AElig;"},
    {U'Ç', "&Ccedil;"},
    {U'Ð', "&ETH;"},
    {U'Ø', "&Oslash;"},
    {U'Þ', "&THORN;"},
    {U'ç', "&ccedil;"},
    {U'ð', "&eth;"},
    {U'ø', "&oslash;"},
    {U'þ', "&thorn;"},
    {U'©', "&copy;"},
    {U'®', "&reg;"},
}};

// Searches from the front and returns a view of a string literal, which stays valid for the whole
// run, so callers may keep it.
template <size_t N>
std::string_view Lookup(const std::array<THTMLCharEntry, N>& table, char32_t c) {
    for (const THTMLCharEntry& entry : table) {
        if (entry.Char == c) {
            return entry.Replacement;
        }
    }
    return {};
}

// The number is the decimal code point, not its UTF-8 bytes: U+20AC gives "&#8364;".
std::string NumericReference(char32_t c) {
    return "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
}

// Each character is looked at once; what replaces it is never looked at again. With
// asciiOnly, a character above 127 that replace leaves becomes "&#N;".
template <class Replace>
std::string ByCodePoint(const std::string& S, Replace replace, bool asciiOnly) {
    std::string out;
    // Enough for text that stays as it is; replacements are longer than what they replace, so the
    // string may still grow.
    out.reserve(S.size());
    for (char32_t c : CodePointsOf(S)) {
        const std::string_view replacement = replace(c);
        if (!replacement.empty()) {
            out += replacement;
        } else if (asciiOnly && c >= 0x80) {
            // Reached only without a replacement, so a named entity wins over the number.
            out += NumericReference(c);
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

std::string_view AttributeReplacement(char32_t c) {
    switch (c) {
    case U'&':
        return "&amp;";
    case U'"':
        return "&quot;";
    case U'<':
        return "&lt;";
    case U'>':
        return "&gt;";
    default:
        return {};
    }
}

} // namespace

std::string_view SpecialCharReplacement(char32_t Char) {
    return Lookup(SpecialCharTable, Char);
}

std::string_view CharEntityReplacement(char32_t Char) {
    return Lookup(CharEntityTable, Char);
}

std::string EncodeSpecialChars(const std::string& S) {
    return ByCodePoint(S, SpecialCharReplacement, false);
}

std::string EncodeCharEntities(const std::string& S) {
    return ByCodePoint(S, CharEntityReplacement, false);
}

// The replacement function never names anything, which leaves ASCII, and so finished markup and
// references, untouched.
std::string EncodeNonAscii(const std::string& S) {
    return ByCodePoint(
        S, [](char32_t) { return std::string_view(); }, true);
}

std::string EscapeAttribute(const std::string& S) {
    return ByCodePoint(S, AttributeReplacement, true);
}

// For file names, where "?", "#" and "%" are plain characters: "a#1.jpg" becomes "a%231.jpg",
// while EncodeURL would keep the "#" as the start of a fragment.
std::string EncodeURLPath(const std::string& S) {
    return PercentEncodedPath(Utf8Of(CodePointsOf(S)));
}

std::string EncodeURL(const std::string& S) {
    static constexpr std::string_view reserved = ":/?#[]@!$&'()*+,;=";
    // Brings Windows-1252 input to UTF-8 before the bytes are looked at, so a lone byte E4 is
    // encoded as the pair C3 A4.
    const std::string bytes = Utf8Of(CodePointsOf(S));
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // A "%" stays only in front of two hexadecimal digits: "a%20b" is unchanged, "100%"
        // becomes "100%25". The length test comes first and keeps both look-ahead reads inside the
        // string.
        const bool escape = c == '%' && i + 2 < bytes.size() && HexDigitValue(bytes[i + 1]) >= 0 &&
                            HexDigitValue(bytes[i + 2]) >= 0;
        if (IsUnreservedURLByte(c) ||
            reserved.find(static_cast<char>(c)) != std::string_view::npos || escape) {
            out += static_cast<char>(c);
        } else {
            AppendPercentEncoded(out, c);
        }
    }
    return out;
}

} // namespace vistrel
