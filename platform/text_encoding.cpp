/*
 * Reads byte strings that may be UTF-8 or Windows-1252 and writes code points as UTF-8. One strict
 * decoder serves both the validity check and the conversion, so the two cannot disagree. A text
 * that fails anywhere is read again from its start as Windows-1252; the two encodings are not
 * mixed within one text.
 */
#include "platform/text_encoding.h"

#include <cstdint>

namespace vistrel {

namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 marks the five undefined bytes.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Windows1252CodePoint(uint8_t c) {
    if (c >= 0x80 && c <= 0x9F) {
        // Byte 0x80 reads entry 0 and gives 0x20AC; 0x9F reads entry 31. Bytes outside this range
        // are their own code points.
        const char32_t cp = kHighControls[c - 0x80];
        return cp == 0 ? 0xFFFD : cp;
    }
    return c;
}

// Walks valid UTF-8, handing each code point to out (when given); false at the first fault.
bool DecodeUtf8(std::string_view bytes, std::u32string* out) {
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<uint8_t>(bytes[i]);
        if (c < 0x80) {
            if (out) {
                *out += static_cast<char32_t>(c);
            }
            ++i;
            continue;
        }
        size_t len;
        char32_t cp;
        // C0 and C1 could only begin overlong two-byte forms, and F5 upward only values beyond
        // U+10FFFF, so they are refused here, as is a stray continuation byte.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        // Must come before the inner loop, which would read past the end of a sequence that is cut
        // off.
        if (n - i < len) {
            return false;
        }
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<uint8_t>(bytes[i + k]);
            if ((cc & 0xC0) != 0x80) {
                return false;
            }
            // For E2 82 AC, cp goes from 0x02 to 0x82 to 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        if (out) {
            *out += cp;
        }
        i += len;
    }
    return true;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    return DecodeUtf8(bytes, nullptr);
}

std::u32string CodePointsOf(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    if (!DecodeUtf8(text, &codePoints)) {
        // The decoder may have appended code points before it met the fault; if kept, the start of
        // the text would appear twice.
        codePoints.clear();
        for (char c : text) {
            codePoints += Windows1252CodePoint(static_cast<uint8_t>(c));
        }
    }
    return codePoints;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // 0xFC becomes C3 BC: the upper bits (3) go into the first byte, the lower six (0x3C) into
        // the second.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8Of(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        AppendUtf8(out, cp);
    }
    return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char ch : bytes) {
        AppendUtf8(out, Windows1252CodePoint(static_cast<uint8_t>(ch)));
    }
    return out;
}

std::string DecodeAnsiText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

std::string UpperCaseAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Calls the char overload; the bytes of multi-byte UTF-8 characters lie outside a..z and
        // stay as they are.
        c = UpperCaseAscii(c);
    }
    return out;
}

} // namespace vistrel
