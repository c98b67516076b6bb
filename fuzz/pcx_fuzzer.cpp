// libFuzzer target: PCX files.
#include "engine/pictures/formats/pcx_image.h"
#include "fuzz/picture_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    const std::span<const uint8_t> bytes(data, size);
    // Both sides are 16 bits wide, the differences taken modulo 65536.
    const int64_t width = (FuzzLe16(bytes, 8) - FuzzLe16(bytes, 4) + 1) & 0xFFFF;
    const int64_t height = (FuzzLe16(bytes, 10) - FuzzLe16(bytes, 6) + 1) & 0xFFFF;
    return FuzzPicture<TPCXImage>(FuzzSize({width, height}),
                                  [&](TPCXImage& pcx) { pcx.LoadFromStream(bytes); });
}
