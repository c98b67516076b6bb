// libFuzzer target: BMP files, loaded as the smooth bitmap BMP files load as.
#include "fuzz/picture_fuzz_target.h"
#include "platform/graphics/bmp_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vistrel;
    const std::span<const uint8_t> bytes(data, size);
    FuzzSize declared;
    if (size >= 14) {
        if (const auto dib = PeekDIBHeader(bytes.subspan(14))) {
            declared.emplace(dib->Width, dib->Height);
        }
    }
    return FuzzPicture<TSmoothBitmap>(declared,
                                      [&](TSmoothBitmap& bitmap) { bitmap.LoadFromStream(bytes); });
}
