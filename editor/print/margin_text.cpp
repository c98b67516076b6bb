#include "editor/print/margin_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vistrel {

namespace {

// The C library's number formats follow the process locale, which Qt sets from the user's;
// these conversions never do.
std::string WithSeparator(const char* begin, const char* end, char separator) {
    std::string text(begin, end);
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::string FormatMarginValue(Extended Value, char DecimalSeparator) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, Value, std::chars_format::general, 15);
    return WithSeparator(text, result.ptr, DecimalSeparator);
}

std::string FormatTwoDecimals(Extended Value, char DecimalSeparator) {
    char text[128];
    const auto result = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, 2);
    if (result.ec != std::errc()) {
        return "?";
    }
    return WithSeparator(text, result.ptr, DecimalSeparator);
}

std::optional<Extended> ParseMarginValue(const std::string& Text, char DecimalSeparator) {
    size_t begin = 0;
    size_t end = Text.size();
    while (begin < end && IsBlank(Text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(Text[end - 1])) {
        --end;
    }
    // Sign, digits with at most one separator among them (at least one digit), then an
    // optional exponent; written out again with '.' for the conversion.
    std::string number;
    size_t i = begin;
    if (i < end && (Text[i] == '+' || Text[i] == '-')) {
        if (Text[i] == '-') {
            number += '-';
        }
        ++i;
    }
    size_t digits = 0;
    bool separator = false;
    for (; i < end; ++i) {
        if (IsDigit(Text[i])) {
            number += Text[i];
            ++digits;
        } else if (Text[i] == DecimalSeparator && !separator) {
            number += '.';
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < end && (Text[i] == 'e' || Text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < end && (Text[i] == '+' || Text[i] == '-')) {
            number += Text[i++];
        }
        size_t exponentDigits = 0;
        for (; i < end && IsDigit(Text[i]); ++i) {
            number += Text[i];
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != end) {
        return std::nullopt;
    }
    // from_chars reads '-' itself and takes no '+'; "5." and ".5" are numbers to it too.
    Extended value = 0;
    const char* first = number.data();
    const char* last = first + number.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace vistrel
