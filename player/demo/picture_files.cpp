/*
 * Picks a writer by the upper-cased extension and hands the picture to it. BMP is saved by the
 * bitmap itself; JPG, PCX and TGA go through an image object that takes the picture with Assign
 * and then saves it. PNG has no such object here, so WritePng copies the pixels row by row.
 */
#include "player/demo/picture_files.h"

#include <png.h>

#include "engine/pictures/formats/pcx_image.h"
#include "engine/pictures/formats/png_image.h"
#include "engine/pictures/formats/tga_image.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/picture.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

// Reads three bytes per pixel, so the picture must hold 24 bits per pixel in blue, green, red
// order.
void WritePng(const TBitmap& picture, const std::string& fileName) {
    TPngImageRef image(new TPngImage);
    image->Width = static_cast<uint32_t>(picture.Width());
    image->Height = static_cast<uint32_t>(picture.Height());
    image->BitDepth = 8;
    image->ColorType = PNG_COLOR_TYPE_RGB;
    image->BytesPerPixel = 3;
    image->AllocateRows();
    for (int32_t y = 0; y < picture.Height(); ++y) {
        const uint8_t* s = picture.ScanLine(y);
        uint8_t* d = image->Rows[static_cast<size_t>(y)];
        for (int32_t x = 0; x < picture.Width(); ++x) {
            // Red and blue change places: for x = 2, source bytes 6, 7, 8 land in 8, 7, 6.
            d[3 * x] = s[3 * x + 2];
            d[3 * x + 1] = s[3 * x + 1];
            d[3 * x + 2] = s[3 * x];
        }
    }
    image->WriteToFile(fileName);
}

} // namespace

void SavePictureFile(const TBitmap& Picture, const std::string& FileName) {
    const std::string extension = UpperCaseAscii(PictureExtension(FileName));
    // The match is exact: "a.Jpg" gives JPG and is written, "a.jpeg" matches nothing and raises.
    const auto is = [&](const char* name) { return extension == name; };
    if (is("BMP")) {
        Picture.SaveToFile(FileName);
    } else if (is("JPG")) {
        TJPEGImage jpeg;
        jpeg.Assign(Picture);
        jpeg.SetCompressionQuality(90);
        jpeg.SaveToFile(FileName);
    } else if (is("PCX")) {
        TPCXImage pcx;
        pcx.Assign(Picture);
        pcx.SaveToFile(FileName);
    } else if (is("TGA")) {
        TTGAImage tga;
        tga.Assign(Picture);
        tga.SaveToFile(FileName);
    } else if (is("PNG")) {
        WritePng(Picture, FileName);
    } else {
        throw EInvalidGraphic("Kein Schreiber für " + FileName);
    }
}

} // namespace vistrel
