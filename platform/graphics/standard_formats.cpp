// The formats the class library brings along; the system registers its own after them.
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/picture.h"

namespace vistrel {

// PictureFormats calls this while its static list is still being initialised. Work on the list
// passed in: calling PictureFormats from here would enter that initialisation again.
void RegisterStandardPictureFormats(TPictureFormatList& list) {
    // The lambdas must stay without captures, or they no longer convert to the plain function
    // pointer GraphicFactory.
    list.Register("bmp", "Bitmaps", [] { return std::unique_ptr<TGraphic>(new TBitmap); });
    list.Register("ico", "Symbol", [] { return std::unique_ptr<TGraphic>(new TIcon); });
    list.Register("wmf", "Metadatei", [] { return std::unique_ptr<TGraphic>(new TMetafile); });
    list.Register("emf", "Erweiterte Metadatei",
                  [] { return std::unique_ptr<TGraphic>(new TMetafile); });
    list.Register("jpg", "JPEG-Grafikdatei",
                  [] { return std::unique_ptr<TGraphic>(new TJPEGImage); });
    // Find compares whole extensions, so the longer spelling needs its own entry.
    list.Register("jpeg", "JPEG-Grafikdatei",
                  [] { return std::unique_ptr<TGraphic>(new TJPEGImage); });
}

} // namespace vistrel
