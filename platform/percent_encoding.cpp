/*
 * Writes bytes for use in a URL, deciding byte by byte with no regard to character encoding, so a
 * "%" already present becomes "%25".
 */
#include "platform/percent_encoding.h"

namespace vistrel {

bool IsUnreservedURLByte(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

void AppendPercentEncoded(std::string& out, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

std::string PercentEncodedPath(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        // Where char is signed, 0xE9 would be negative; as unsigned it splits into 14 and 9,
        // giving "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreservedURLByte(byte) || byte == '/') {
            out += c;
        } else {
            AppendPercentEncoded(out, byte);
        }
    }
    return out;
}

} // namespace vistrel
