#pragma once
// The JPEG setting of the gallery in 16 bits: the quality (1 to 100) in the high byte, the
// progressive flag (0 or 1) in the low byte. Preset files store the low byte first.

#include <cstdint>

namespace vistrel {

using TCompressionWord = uint16_t;

constexpr TCompressionWord CompressionWord(uint8_t Quality, bool Progressive) {
    return static_cast<TCompressionWord>((Quality << 8) | (Progressive ? 1 : 0));
}
constexpr uint8_t CompressionQuality(TCompressionWord Word) {
    return static_cast<uint8_t>(Word >> 8);
}
constexpr uint8_t CompressionProgressive(TCompressionWord Word) {
    return static_cast<uint8_t>(Word & 0xFF);
}

// Quality 40, progressive: 10241.
constexpr TCompressionWord DefaultGalleryCompression = CompressionWord(40, true);

} // namespace vistrel
