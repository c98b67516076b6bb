/*
 * Connects the PCX codec to the picture classes: loading decodes a file's bytes into the object
 * itself, which is a bitmap, and saving picks a writer mode from the pixel format. Loading by name
 * ends in LoadFromStream, so both ways report failure with one message.
 */
#include "engine/pictures/formats/pcx_image.h"

#include "engine/pictures/formats/codec_toolkit.h"
#include "engine/pictures/formats/pcx_codec.h"
#include "platform/exceptions.h"
#include "platform/graphics/picture.h"

namespace vistrel {

namespace {

const char* const NotPCXMessage = "Die Datei ist keine PCX-Datei!";

} // namespace

std::unique_ptr<TGraphic> TPCXImage::Clone() const {
    return std::make_unique<TPCXImage>(*this);
}

void TPCXImage::LoadFromFile(const std::string& fileName) {
    ByteBuffer data;
    try {
        data = ReadWholeFile(fileName, MaxPictureFileBytes);
    } catch (const std::exception&) {
        throw EInvalidGraphic(NotPCXMessage);
    }
    LoadFromStream(data);
}

void TPCXImage::LoadFromStream(std::span<const uint8_t> data) {
    bool loaded = false;
    // A picture too large for a bitmap raises in the reader; here that becomes the same failure as
    // a false return.
    try {
        loaded = ReadPCXFile(data, *this);
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        throw EInvalidGraphic(NotPCXMessage);
    }
}

void TPCXImage::SaveToStream(std::vector<uint8_t>& out) const {
    switch (WriterPixelFormat(*this)) {
    case pf8bit:
        WritePCXFile(*this, 3, out);
        return;
    case pf24bit:
        WritePCXFile(*this, 4, out);
        return;
    case pf1bit:
    case pf4bit:
    case pf15bit:
    case pf16bit:
    case pf32bit: {
        // Converting a copy keeps this const picture in its own format; a 1-bit picture is thus
        // stored with 8 bits per pixel.
        TBitmap copy(*this);
        copy.SetPixelFormat(pf8bit);
        WritePCXFile(copy, 3, out);
        return;
    }
    default:
        throw Exception("Kann PCX nicht speichern: Unbekannte Farbtiefe");
    }
}

void RegisterPCXFormat(TPictureFormatList& list) {
    list.Register("pcx", "zSoft Paintbrush",
                  [] { return std::unique_ptr<TGraphic>(new TPCXImage); });
}

void RegisterPCXFormat() {
    RegisterPCXFormat(PictureFormats());
}

} // namespace vistrel
