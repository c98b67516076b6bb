#pragma once
// JPEG data through libjpeg: the header alone, decoding at full, half, quarter or eighth
// size, and encoding at a quality, optionally progressive. libjpeg's errors become
// EInvalidGraphic "JPEG-Fehler #<code>"; its warnings (such as data that ends early, whose
// missing part then shows grey) are tolerated as the library does.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/graphic.h"

namespace vistrel {

class TBitmap;

struct TJPEGHeader {
    int32_t Width = 0;
    int32_t Height = 0;
    bool Progressive = false;
};

// Reads the header; data beyond the bitmap's pixel limit is invalid as well.
TJPEGHeader ReadJPEGHeader(std::span<const uint8_t> data);

struct TJPEGDecodeOptions {
    int ScaleDenominator = 1; // 1, 2, 4 or 8
    bool Smoothing = true;    // smooth upsampling of the colour planes and block smoothing
};

// Decodes into the (empty) bitmap as 24 bits per pixel; grey, YCbCr, RGB, CMYK and YCCK
// pictures give their colours. The progress event hears psStarting, psRunning with rising
// percentages, psEnding.
void DecodeJPEG(std::span<const uint8_t> data, const TJPEGDecodeOptions& options, TBitmap& out,
                const TProgressEvent& progress);

// Encodes the bitmap (converted to 24 bits where it has another format); the quality is
// clamped to 1..100.
std::vector<uint8_t> EncodeJPEG(const TBitmap& bitmap, int quality, bool progressive,
                                const TProgressEvent& progress);

} // namespace vistrel
