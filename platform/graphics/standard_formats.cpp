// The formats the class library brings along; the system registers its own after them.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/picture.h"

namespace vistrel {

void RegisterStandardPictureFormats(TPictureFormatList& list) {
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); });
}

} // namespace vistrel
