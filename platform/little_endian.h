#pragma once
// Numbers stored low byte first, as every file format here stores them. Readers take a
// pointer whose bytes the caller has checked are there.

#include <cstdint>
#include <vector>

namespace vistrel {

inline uint16_t LittleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

inline uint32_t LittleEndian32(const uint8_t* p) {
    return LittleEndian16(p) | (static_cast<uint32_t>(LittleEndian16(p + 2)) << 16);
}

inline void StoreLittleEndian32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}

inline void AppendLittleEndian16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void AppendLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
    AppendLittleEndian16(out, static_cast<uint16_t>(value));
    AppendLittleEndian16(out, static_cast<uint16_t>(value >> 16));
}

} // namespace vistrel
