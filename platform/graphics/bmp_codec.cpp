#include "platform/graphics/bmp_codec.h"

#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

void ReadBMP(std::span<const uint8_t>, TBitmap&) {
    throw EInvalidGraphic("Bitmap ist ungültig");
}

void WriteBMP(const TBitmap&, std::vector<uint8_t>&) {
    throw EInvalidGraphic("Bitmap ist ungültig");
}

} // namespace vistrel
