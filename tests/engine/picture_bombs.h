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

} // namespace vistrel::testing
