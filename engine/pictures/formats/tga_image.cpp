/*
 * Connects the Targa reader and writer to the picture class: a stream loads straight into this
 * bitmap, a save picks the file mode from the pixel format, and registration supplies a factory
 * for empty pictures.
 */
#include "engine/pictures/formats/tga_image.h"

#include "engine/pictures/formats/codec_toolkit.h"
#include "engine/pictures/formats/tga_codec.h"
#include "platform/exceptions.h"
#include "platform/graphics/picture.h"

namespace vistrel {

std::unique_ptr<TGraphic> TTGAImage::Clone() const {
    return std::make_unique<TTGAImage>(*this);
}

void TTGAImage::LoadFromStream(std::span<const uint8_t> data) {
    // A false result leaves the bitmap untouched, so the previous picture is still there when the
    // exception reaches the caller.
    if (!ReadTGAFile(data, *this)) {
        throw EInvalidGraphic("Die Datei ist keine gültige Targa-Datei!");
    }
}

void TTGAImage::SaveToStream(std::vector<uint8_t>& out) const {
    const TPixelFormat format = WriterPixelFormat(*this);
    const bool indexed = format == pf1bit || format == pf4bit || format == pf8bit;
    WriteTGAFile(*this, indexed ? 1 : 2, TGAImageIDText(ImageID), out);
}

void RegisterTGAFormat(TPictureFormatList& list) {
    list.Register("tga", "TrueVision Targa",
                  [] { return std::unique_ptr<TGraphic>(new TTGAImage); });
}

void RegisterTGAFormat() {
    RegisterTGAFormat(PictureFormats());
}

} // namespace vistrel
