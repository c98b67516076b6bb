/*
 * Converts integer texts to 32 bits without exceptions, collecting the digits in 64 bits and
 * applying the sign last.
 */
#include "platform/int_conversion.h"

namespace vistrel {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

std::optional<int32_t> TryStrToInt(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const bool hex = !text.empty() && text.front() == '$';
    if (hex) {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }

    uint64_t value = 0;
    // The negative limit is one higher, so "-2147483648" is accepted and "2147483648" is not.
    const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (const char c : text) {
        const int digit = hex ? HexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
        // Checked after each digit, so the next multiplication starts from at most 32 bits and
        // cannot overflow 64.
        if (value > limit) {
            return std::nullopt;
        }
    }
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) {
        // Unsigned negation is defined for every value: 0x80000000 stays itself and becomes the
        // lowest int32_t.
        bits = 0u - bits;
    }
    return static_cast<int32_t>(bits);
}

} // namespace vistrel
