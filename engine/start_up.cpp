/*
 * Puts the settings at their defaults, records the program's folder in AppDir, then registers four
 * picture formats.
 */
#include "engine/start_up.h"

#include "engine/pictures/formats/pcx_image.h"
#include "engine/pictures/formats/png_graphic.h"
#include "engine/pictures/formats/tga_image.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/settings/settings.h"
#include "platform/graphics/picture.h"
#include "platform/program_folder.h"

namespace vistrel {

void StartUpEngine() {
    RestoreDefaultSettings();
    AppDir = ProgramFolder();
    // Held by reference, so the registrations below extend the shared list, not a copy.
    TPictureFormatList& formats = PictureFormats();
    RegisterSmoothBitmapFormat(formats);
    RegisterPCXFormat(formats);
    RegisterTGAFormat(formats);
    RegisterPngFormat(formats);
}

} // namespace vistrel
