#pragma once
// A picture of a show as the desktop's wallpaper: rendered with its display marks into a
// bitmap of the screen's size (or, as the settings say, a BMP file as it is), and the
// wallpaper road's random choice among a show's shown pictures.

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vistrel {

class TPicInfoObject;

// The primary screen in device pixels.
struct ScreenSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// Where a PW x PH picture lies on an SW x SH wallpaper by the entry's zoom, proportions and
// centring marks: zoomed alone it fills the screen; zoomed with proportions it fits the
// height, limited by the width (the height is not limited); otherwise its own size, cut off
// at the right and bottom. Centred only with CenterImage, each axis only when it is smaller
// than the screen.
TRect WallpaperRect(int32_t SW, int32_t SH, int32_t PW, int32_t PH, const TPicInfoObject& Marks);

// The folder of the rendered wallpaper, $XDG_DATA_HOME/Vistrel/ (with its '/'); empty when
// no home folder is known.
std::string WallpaperFolder();
// Rendered wallpapers go to WallpaperFileName and this name by turns, so that every change
// is a new path (desktops do not reload a path they already show).
inline const std::string AlternateWallpaperFileName = "Vistrel - Hintergrundbild 2.bmp";

// Installs the picture (its name resolved against ShowFileName) through Wallpaper() with
// BackgroundVistrelPrefs and BackgroundSaveChange as they are now. True only when the
// desktop accepted it; false for a picture that cannot be found or loaded and a folder that
// cannot be made. Raises EOutOfMemory "Nicht genügend Arbeitsspeicher!" when the screen's
// bitmap cannot be had, and EInOutError when it cannot be written.
bool SetPictureAsWallpaper(const TPicInfoObject& Picture, const std::string& ShowFileName,
                           ScreenSize Screen);

// The wallpaper road: loads the program settings and the show, and tries its shown pictures
// in a fresh random order until one is the wallpaper. True when one is; a missing show file
// is told in a message, a show that does not load as every road tells it (LoadShowDocument).
bool ChangeWallpaperFromShow(const std::string& ShowFileName, ScreenSize Screen);

// "Die Datei "<name>" wurde nicht gefunden!" and a blank line, then "Das Hintergrundbild kann
// deshalb nicht gewechselt werden."
std::string WallpaperShowMissingText(const std::string& ShowFileName);

} // namespace vistrel
