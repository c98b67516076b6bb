/*
 * Turns a file name into a picture ready for drawing and reports the expected failures as a result
 * code. LoadPicture resolves the name, and LoadAndConvert loads the file, records its size,
 * chooses a reduced JPEG decode where the preview settings allow one and passes the picture on to
 * ConvertLoadedPicture. The preview target and the last picture's size are shared globals, so a
 * JPEGPreviewScope must exist before LoadPicture is called. LoadPicture draws no error picture
 * itself; its result code can be handed to DrawLoadError for that.
 */
#include "engine/pictures/picture_loader.h"

#include <new>

#include "engine/pictures/picture_file_names.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/settings/settings.h"
#include "platform/exceptions.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/graphics/metafile/metafile.h"
#include "platform/graphics/picture.h"

namespace vistrel {

namespace {

// The smallest of 1/8, 1/4, 1/2 whose size still covers the preview target.
TJPEGScale PreviewScaleFor(int32_t width, int32_t height) {
    // Both sides must reach the target after integer division. For a 4000 x 3000 picture and an
    // 800 x 600 target, 1/8 gives 500 x 375 and fails, 1/4 gives 1000 x 750 and is taken.
    if (width / 8 >= JPEGPreviewWidth && height / 8 >= JPEGPreviewHeight) {
        return jsEighth;
    }
    if (width / 4 >= JPEGPreviewWidth && height / 4 >= JPEGPreviewHeight) {
        return jsQuarter;
    }
    if (width / 2 >= JPEGPreviewWidth && height / 2 >= JPEGPreviewHeight) {
        return jsHalf;
    }
    return jsFullSize;
}

// Draws every picture that is neither a smooth bitmap nor a metafile into a white 24-bit
// smooth bitmap, which replaces it; transparent parts become white.
void ConvertToSmoothBitmap(TPicture& picture) {
    TGraphic* graphic = picture.Graphic();
    if (graphic == nullptr || picture.As<TSmoothBitmap>() || picture.As<TMetafile>()) {
        return;
    }
    auto bitmap = std::make_unique<TSmoothBitmap>();
    if (auto* jpeg = dynamic_cast<TJPEGImage*>(graphic)) {
        // Drawn at its own size, the decoded 24-bit picture would be copied pixel for pixel;
        // it becomes the bitmap instead, so that a photograph is never held twice.
        bitmap->TBitmap::operator=(jpeg->TakeBitmap());
    } else {
        // 24 bits first: a white picture of that format at once, without a conversion.
        bitmap->SetPixelFormat(pf24bit);
        bitmap->SetSize(graphic->GetWidth(), graphic->GetHeight());
        bitmap->Canvas().Draw(0, 0, *graphic);
    }
    // Replaced last, because graphic is the source of the drawing above; when drawing throws, the
    // picture has not been exchanged yet.
    picture.SetGraphic(std::move(bitmap));
}

void LoadAndConvert(const std::string& name, TPicture& picture) {
    if (name.empty()) {
        throw EInvalidGraphic("Die Bilddatei wurde nicht gefunden.");
    }
    picture.LoadFromFile(name);
    // Recorded before a scale is set and the picture is converted, since a reduced decode yields a
    // smaller bitmap.
    LastPictureWidth = picture.Width();
    LastPictureHeight = picture.Height();
    if (SpeedUpJPEGPreview && JPEGPreviewMode) {
        if (auto* jpeg = picture.As<TJPEGImage>()) {
            jpeg->SetScale(PreviewScaleFor(jpeg->GetWidth(), jpeg->GetHeight()));
        }
    }
    ConvertLoadedPicture(picture);
}

} // namespace

void ConvertLoadedPicture(TPicture& Picture) {
    ConvertToSmoothBitmap(Picture);
    // Asked again because the conversion may have exchanged the graphic; a metafile or an empty
    // picture ends here unchanged.
    if (auto* smooth = Picture.As<TSmoothBitmap>()) {
        smooth->Smooth = SmoothScale;
        // A file that loaded directly as a smooth bitmap skipped the conversion and may have
        // another depth, with which TakesSmoothPath would refuse bilinear scaling.
        smooth->SetPixelFormat(pf24bit);
    }
}

uint8_t LoadPicture(const std::string& FileName, const std::string& ShowFileName,
                    TPicture& Picture) {
    try {
        LoadAndConvert(ResolvePictureFileName(FileName, ShowFileName), Picture);
        return LoadPictureOK;
    } catch (const EInvalidGraphic&) {
        return LoadPictureNotReadable;
    } catch (const EInOutError&) {
        // A file that exists but cannot be read, or a folder: not a readable picture.
        return LoadPictureNotReadable;
    } catch (const EOutOfMemory&) {
        return LoadPictureOutOfMemory;
    } catch (const std::bad_alloc&) {
        // Standard allocations such as make_unique report failure with this type, not with
        // EOutOfMemory.
        return LoadPictureOutOfMemory;
    }
}

void DrawLoadError(TPicture& Picture, int32_t Width, int32_t Height, uint8_t Code) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(Width, Height);
    TCanvas& canvas = bitmap->Canvas();
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 3;
    canvas.MoveTo(0, 0);
    canvas.LineTo(Width - 1, Height - 1);
    canvas.MoveTo(Width - 1, 0);
    canvas.LineTo(0, Height - 1);

    const char* first = "Bild kann nicht";
    const char* second = "geladen werden!";
    if (Code == LoadPictureOK) {
        first = "Alles";
        second = "OK";
    } else if (Code == LoadPictureOutOfMemory) {
        first = "Bild ist zu";
        second = "groß.";
    }
    const int32_t firstHeight = canvas.TextHeight(first);
    // The lines sit evenly around the middle: with a height of 300 and text 20 high, the first
    // starts at 150 - 30 = 120 and the second at 150 + 10 = 160.
    canvas.TextOut(Width / 2 - canvas.TextWidth(first) / 2,
                   Height / 2 - (firstHeight + firstHeight / 2), first);
    const int32_t secondHeight = canvas.TextHeight(second);
    canvas.TextOut(Width / 2 - canvas.TextWidth(second) / 2, Height / 2 + secondHeight / 2, second);
    Picture.SetGraphic(std::move(bitmap));
}

std::unique_ptr<TBitmap> PictureToBitmap(const TPicture& Picture) {
    auto bitmap = std::make_unique<TBitmap>();
    const TGraphic* graphic = Picture.Graphic();
    if (const auto* source = dynamic_cast<const TBitmap*>(graphic)) {
        // Copies the TBitmap part only, so a smooth bitmap comes back as a plain one without its
        // Smooth flag and handlers.
        bitmap->TBitmap::operator=(*source);
        return bitmap;
    }
    if (graphic != nullptr) {
        bitmap->SetPixelFormat(pf24bit);
        bitmap->SetSize(graphic->GetWidth(), graphic->GetHeight());
        bitmap->Canvas().Draw(0, 0, *graphic);
    }
    return bitmap;
}

JPEGPreviewScope::JPEGPreviewScope(int32_t width, int32_t height)
    : mode_(JPEGPreviewMode), width_(JPEGPreviewWidth), height_(JPEGPreviewHeight) {
    // The initialisers have already saved the old values when these assignments overwrite them.
    JPEGPreviewMode = true;
    JPEGPreviewWidth = width;
    JPEGPreviewHeight = height;
}

JPEGPreviewScope::~JPEGPreviewScope() {
    // Nested scopes must end in reverse order, as local objects do, or an inner scope would put
    // back the outer one's target after that has gone.
    JPEGPreviewMode = mode_;
    JPEGPreviewWidth = width_;
    JPEGPreviewHeight = height_;
}

} // namespace vistrel
