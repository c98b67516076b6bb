// libFuzzer target: JPEG files, decoded at the scale and smoothing the input's size picks.
#include "fuzz/picture_fuzz_target.h"
#include "platform/graphics/jpeg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    const std::span<const uint8_t> bytes(data, size);
    FuzzSize declared;
    try {
        const TJPEGHeader header = ReadJPEGHeader(bytes);
        declared.emplace(header.Width, header.Height);
    } catch (const EInvalidGraphic&) {
        // the image refuses it as well
    }
    return FuzzPicture<TJPEGImage>(declared, [&](TJPEGImage& jpeg) {
        jpeg.LoadFromStream(bytes);
        jpeg.SetScale(static_cast<TJPEGScale>(size % 4));
        jpeg.SetSmoothing(size / 4 % 2 == 0);
    });
}
