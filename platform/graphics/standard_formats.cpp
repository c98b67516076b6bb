// The formats the class library brings along; the system registers its own after them.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/picture.h"

namespace vistrel {

void RegisterStandardPictureFormats(TPictureFormatList& list) {
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); });
    list.Register("wmf", "Metadatei", [] { return std::unique_ptr<TGraphic>(new TMetafile); });
    list.Register("emf", "Erweiterte Metadatei",
                  [] { return std::unique_ptr<TGraphic>(new TMetafile); });
}

} // namespace vistrel
