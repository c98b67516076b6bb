#pragma once
// BMP files: every DIB variant in, the bitmap's own format out.

#include <cstdint>
#include <span>
#include <vector>

namespace vistrel {

class TBitmap;

// Reads a BMP file (with its file header) into the bitmap; raises EInvalidGraphic for a
// file that is not a readable BMP.
void ReadBMP(std::span<const uint8_t> data, TBitmap& bitmap);
// Writes the bitmap as a BMP file.
void WriteBMP(const TBitmap& bitmap, std::vector<uint8_t>& out);

} // namespace vistrel
