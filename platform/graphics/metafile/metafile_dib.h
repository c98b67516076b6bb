#pragma once
// The device-independent bitmaps that metafile records embed, decoded through the BMP
// reader: a BMP file header is put in front of the DIB's own header, colours and bits.

#include <QImage>

#include <cstdint>
#include <span>
#include <vector>

namespace vistrel {

// The largest embedded bitmap we decode, in pixels; larger ones are passed over.
constexpr uint64_t MaxMetafileDibPixels = uint64_t{1} << 24;

// The bytes of the DIB's header with its colour masks and colour table, or 0 when the
// header is not one we know or does not fit into the bytes. With paletteIndices the colour
// table holds 16-bit indices into the selected palette (DIB_PAL_COLORS).
size_t DibInfoBytes(std::span<const uint8_t> dib, bool paletteIndices);

// Whether the DIB's rows run from the bottom up (core headers always do); source
// rectangles of StretchDIBits and SetDIBitsToDevice count from its last row then.
bool IsBottomUpDib(std::span<const uint8_t> info);

// A BMP file for a DIB given as its header part (info) and its pixel bits; a colour table
// of palette indices is replaced by the palette's colours. Empty when the DIB is unusable.
std::vector<uint8_t> DibToBmpFile(std::span<const uint8_t> info, std::span<const uint8_t> bits,
                                  bool paletteIndices, const std::vector<QRgb>& palette);

// Decodes a DIB; a null image when it cannot be read.
QImage DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits, bool paletteIndices,
                 const std::vector<QRgb>& palette);
// A packed DIB: header, colours and bits in one block, as WMF records hold it.
QImage DecodePackedDib(std::span<const uint8_t> dib, bool paletteIndices,
                       const std::vector<QRgb>& palette);

} // namespace vistrel
