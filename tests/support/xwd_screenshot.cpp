/*
 * Turns a dump of an X display's root window into a Screenshot. TakeScreenshot runs xwd and hands
 * its output to ReadXwd, which reads the header as big-endian words, checks them against the
 * data's length and only then walks the pixels. The pixels have a byte order of their own, and the
 * header's masks tell where a colour lies in them.
 */
#include "tests/support/xwd_screenshot.h"

#include <bit>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace vistrel::testing {

namespace {

constexpr size_t HeaderFields = 25;
constexpr size_t ColorEntryBytes = 12;

// Indexes of 32-bit words, not byte offsets: PixmapWidth = 4 is read from bytes 16 to 19.
enum Field : size_t {
    HeaderSize = 0,
    FileVersion = 1,
    PixmapFormat = 2,
    PixmapWidth = 4,
    PixmapHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColormapEntries = 19, // ncolors: the colour entries that follow the header
};

uint32_t BigEndian32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
}

uint8_t Channel(uint32_t pixel, uint32_t mask) {
    // countr_zero(0) is 32, and shifting a 32-bit value that far is undefined.
    if (mask == 0) {
        return 0;
    }
    const uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const uint32_t top = mask >> std::countr_zero(mask);
    // Scales the mask's range to 0..255: with a five-bit mask top is 31, so 31 gives 255 and 16
    // gives 131.
    return static_cast<uint8_t>(value * 255 / top);
}

} // namespace

Screenshot ReadXwd(std::span<const uint8_t> bytes) {
    if (bytes.size() < HeaderFields * 4) {
        throw std::runtime_error("XWD: zu kurz");
    }
    uint32_t h[HeaderFields];
    for (size_t i = 0; i < HeaderFields; ++i) {
        h[i] = BigEndian32(bytes, 4 * i);
    }
    const uint32_t bpp = h[BitsPerPixel];
    if (h[FileVersion] != 7 || h[PixmapFormat] != 2 || (bpp != 24 && bpp != 32)) {
        throw std::runtime_error("XWD: kein Echtfarben-ZPixmap");
    }
    const uint64_t start = uint64_t(h[HeaderSize]) + uint64_t(h[ColormapEntries]) * ColorEntryBytes;
    const uint64_t width = h[PixmapWidth];
    const uint64_t height = h[PixmapHeight];
    const uint64_t stride = h[BytesPerLine];
    // A row may be longer than its pixels because of padding, but not shorter. In 64 bits, with
    // the height capped at 32768, the sum cannot wrap round and pass the length check.
    if (width == 0 || width > 1u << 15 || height > 1u << 15 || stride < width * bpp / 8 ||
        start + stride * height > bytes.size()) {
        throw std::runtime_error("XWD: Bilddaten fehlen");
    }
    Screenshot shot;
    shot.Width = static_cast<int32_t>(width);
    shot.Height = static_cast<int32_t>(height);
    shot.Pixels.reserve(width * height);
    const bool lsbFirst = h[ByteOrder] == 0;
    const size_t pixelBytes = bpp / 8;
    for (uint64_t y = 0; y < height; ++y) {
        const uint8_t* row = bytes.data() + start + y * stride;
        for (uint64_t x = 0; x < width; ++x) {
            const uint8_t* p = row + x * pixelBytes;
            uint32_t pixel = 0;
            for (size_t b = 0; b < pixelBytes; ++b) {
                // Bytes 11 22 33 (hex) give 0x332211 with the lowest byte first, otherwise
                // 0x112233.
                const size_t shift = lsbFirst ? 8 * b : 8 * (pixelBytes - 1 - b);
                pixel |= uint32_t(p[b]) << shift;
            }
            shot.Pixels.push_back(RGBColor(Channel(pixel, h[RedMask]), Channel(pixel, h[GreenMask]),
                                           Channel(pixel, h[BlueMask])));
        }
    }
    return shot;
}

Screenshot TakeScreenshot(const std::string& display) {
    const std::vector<uint8_t> bytes =
        RunForOutput({"xwd", "-root", "-silent", "-display", display}, EnvironmentWith({}),
                     std::chrono::seconds(20));
    return ReadXwd(bytes);
}

} // namespace vistrel::testing
