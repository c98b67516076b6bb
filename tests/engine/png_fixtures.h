#pragma once
// PNG files for the tests, written with libpng's own writer from bytes in the file's
// sample layout.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vistrel::testing {

struct PngFixture {
    uint32_t width = 0;
    uint32_t height = 0;
    int bitDepth = 8;
    int colorType = 0; // PNG_COLOR_TYPE_*
    bool interlaced = false;
    // The rows one after the other as the file stores them: samples of less than 8 bits
    // packed from the high bit, 16-bit samples high byte first, each row starting on a
    // byte boundary; all rows of the same length.
    std::vector<uint8_t> samples{};
    // Red, green, blue for each palette entry.
    std::vector<uint8_t> palette{};
    // The tRNS chunk: alpha per palette entry, or the transparent grey value.
    std::vector<uint8_t> paletteAlpha{};
    std::optional<uint16_t> transparentGrey{};
};

// Writes the file; throws std::runtime_error when libpng refuses the fixture.
void WritePngFixture(const std::string& fileName, const PngFixture& fixture);

} // namespace vistrel::testing
