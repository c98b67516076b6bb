/*
 * PutLE appends the low bytes of a number to a buffer, lowest first: 0x1234 in 4 bytes gives 34 12
 * 00 00. At most 8 bytes, as wider shifts are undefined.
 */
#pragma once
// Little-endian numbers appended to hand-made test files.

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel::testing {

inline void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutLE(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

} // namespace vistrel::testing
