#pragma once
// Builds file contents byte by byte, little-endian, for hand-made test files.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vistrel::testing {

struct Bytes {
    std::string data;

    Bytes& Raw(std::string_view s) {
        data += s;
        return *this;
    }
    Bytes& U8(uint8_t v) {
        data += static_cast<char>(v);
        return *this;
    }
    Bytes& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
    Bytes& I32(int64_t v) {
        const auto u = static_cast<uint32_t>(v);
        return U16(static_cast<uint16_t>(u)).U16(static_cast<uint16_t>(u >> 16));
    }
    Bytes& Str(std::string_view s) { return I32(static_cast<int64_t>(s.size())).Raw(s); }
};

// A container file: header with the given type, chunk count (the number of chunks unless
// given) and version, then each chunk as "CHNK", id, 12 + payload size, payload.
inline std::string ContainerFile(uint32_t fileType,
                                 const std::vector<std::pair<uint32_t, std::string>>& chunks,
                                 int64_t chunkCount = -1, uint32_t version = 0x100) {
    Bytes b;
    b.Raw("QVSF").I32(0).I32(version).I32(fileType);
    b.I32(chunkCount < 0 ? static_cast<int64_t>(chunks.size()) : chunkCount);
    b.Raw(std::string(12, '\0'));
    for (const auto& [id, payload] : chunks) {
        b.Raw("CHNK").I32(id).I32(static_cast<int64_t>(12 + payload.size())).Raw(payload);
    }
    return b.data;
}

} // namespace vistrel::testing
