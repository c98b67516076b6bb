#pragma once
// Writes a picture in the format its file name's extension names, through the system's own
// writers (BMP, JPEG, PCX, Targa) and libpng (PNG): the demo show and the player's
// end-to-end test make their pictures this way, so playing them exercises every reader.

#include <string>

namespace vistrel {

class TBitmap;

// Extensions bmp, jpg, pcx, tga and png, in any case; others raise EInvalidGraphic.
void SavePictureFile(const TBitmap& Picture, const std::string& FileName);

} // namespace vistrel
