#pragma once
// Pictures and files the benchmark sections measure on, made in code so that every run
// sees the same bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace vistrel::bench {

// Gradients with noise of noiseBits bits: photograph-like small differences between
// neighbours, and some sharp edges. 24 bits per pixel.
TBitmap PhotoLikePicture(int32_t w, int32_t h, int noiseBits = 4);

// Flat areas of a few colours in runs of 1 to 40 pixels, as drawings and screen shots
// have them. 24 bits per pixel.
TBitmap DrawingLikePicture(int32_t w, int32_t h);

// Writes the photograph-like picture (5 bits of noise: about the size a camera's file of
// that many pixels has) as a baseline JPEG file of the given quality, 4:2:0 as cameras write
// it. Returns the file's size, 0 when it cannot be written.
size_t WritePhotoLikeJPEG(const std::string& fileName, int32_t w, int32_t h, int quality);

// Writes bytes to a file; false when that fails.
bool WriteBenchFile(const std::string& fileName, const std::vector<uint8_t>& bytes);

// Megabytes of 10^6 bytes.
inline double Megabytes(double bytes) {
    return bytes / 1e6;
}

} // namespace vistrel::bench
