// libFuzzer target: Targa files.
#include "engine/pictures/formats/tga_image.h"
#include "fuzz/picture_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    const std::span<const uint8_t> bytes(data, size);
    // Both fields are unsigned 16-bit values, so neither side is negative; a field past the end of
    // short input reads as zero.
    return FuzzPicture<TTGAImage>(FuzzSize({FuzzLe16(bytes, 12), FuzzLe16(bytes, 14)}),
                                  [&](TTGAImage& tga) { tga.LoadFromStream(bytes); });
}
