#pragma once
// BMP files: every DIB variant in, the bitmap's own format out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vistrel {

class TBitmap;

// Reads a BMP file (with its file header) into a new, empty bitmap; raises EInvalidGraphic
// for a file that is not a readable BMP. The bitmap keeps the file's pixel format where the
// bitmap class has one (1, 4, 8 bits with the file's palette, 5-5-5 as 15 bits, 5-6-5 as 16
// bits, 24 and 32 bits); other bit-field layouts are decoded to 24 or 32 bits, 2-bit pictures
// to 4 bits. The fourth byte of 32-bit pixels is kept as the file holds it.
void ReadBMP(std::span<const uint8_t> data, TBitmap& bitmap);
// Appends the bitmap as a BMP file: an info header, the palette of an indexed bitmap,
// bottom-up rows in the bitmap's own format (15 bits as plain 16-bit pixels, 16 bits as
// 5-6-5 bit fields).
void WriteBMP(const TBitmap& bitmap, std::vector<uint8_t>& out);

// What the info header at the start of a device-independent bitmap declares.
struct TDIBSize {
    int32_t Width = 0;
    int32_t Height = 0; // without sign: top-down rows count as many
    int BitCount = 0;
};
std::optional<TDIBSize> PeekDIBHeader(std::span<const uint8_t> dib);

// Reads the picture of an icon entry: a device-independent bitmap (info header, colour table
// and pixels packed together, no file header) whose header height counts the picture and
// the AND mask below it. Returns the offset of the mask, which follows the pixels; raises
// EInvalidGraphic as ReadBMP does.
size_t ReadIconDIB(std::span<const uint8_t> dib, TBitmap& bitmap);

} // namespace vistrel
