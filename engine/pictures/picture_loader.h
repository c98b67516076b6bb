#pragma once
// The one way pictures are loaded for preview, show, wallpaper and export: every raster
// picture ends as a 24-bit TSmoothBitmap, a metafile stays a metafile.

#include <cstdint>
#include <memory>
#include <string>

namespace vistrel {

class TBitmap;
class TGraphic;
class TPicture;

// Results of LoadPicture.
enum : uint8_t {
    LoadPictureOK = 0,
    LoadPictureNotReadable = 1, // also: no file found, an extension without a picture class
    LoadPictureOutOfMemory = 2,
};

// Resolves FileName against the document ShowFileName (ResolvePictureFileName), loads it
// through the class registered for its extension and converts it. JPEG pictures decode at
// 1/2, 1/4 or 1/8 when SpeedUpJPEGPreview and JPEGPreviewMode are set and the smaller size
// still covers JPEGPreviewWidth x JPEGPreviewHeight. LastPictureWidth/Height get the full
// size. A file that cannot be read (a folder, no permission) is result 1; the picture then
// holds whatever it held when the failure came. Other exceptions pass to the caller.
uint8_t LoadPicture(const std::string& FileName, const std::string& ShowFileName,
                    TPicture& Picture);

// What LoadPicture makes of a picture once its file is read: a picture that is neither a
// smooth bitmap nor a metafile is drawn into a white 24-bit smooth bitmap that replaces it;
// a smooth bitmap then gets Smooth := SmoothScale and 24 bits per pixel. Raises what drawing
// raises (EOutOfMemory, EInvalidGraphic for a JPEG that fails to decode).
void ConvertLoadedPicture(TPicture& Picture);

// Replaces the picture by the error picture of a LoadPicture result: a white bitmap with
// both diagonals and two centred text lines ("Alles"/"OK", "Bild ist zu"/"groß.", and
// "Bild kann nicht"/"geladen werden!" for every other code).
void DrawLoadError(TPicture& Picture, int32_t Width, int32_t Height, uint8_t Code);

// A new bitmap of the picture: a copy in its own pixel format when it holds a bitmap,
// otherwise the picture drawn at (0, 0) into a 24-bit bitmap of its size.
std::unique_ptr<TBitmap> PictureToBitmap(const TPicture& Picture);

// Sets the JPEG preview target for the time of one load and puts the previous values back
// when it goes, also when the load throws.
class JPEGPreviewScope {
public:
    JPEGPreviewScope(int32_t width, int32_t height);
    ~JPEGPreviewScope();
    JPEGPreviewScope(const JPEGPreviewScope&) = delete;
    JPEGPreviewScope& operator=(const JPEGPreviewScope&) = delete;

private:
    bool mode_;
    int32_t width_;
    int32_t height_;
};

} // namespace vistrel
