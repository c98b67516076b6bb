#pragma once
// Tiny picture files that declare sizes their bytes cannot hold, one or more in every raster
// format: for the loader's tests and the memory benchmark.

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel::testing {

struct PictureBomb {
    std::string fileName; // with the extension that picks the picture class
    std::vector<uint8_t> bytes;
};

std::vector<PictureBomb> PictureBombs();

// 159 bytes: a 1 x 1 picture whose suggested-palette chunk declares 1,936,946,035 bytes,
// which libpng would allocate and clear before it finds the end of the file.
std::vector<uint8_t> PngWithOverlongChunk();

} // namespace vistrel::testing
