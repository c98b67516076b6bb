#pragma once
// The editor's wallpaper road: a picture of a show becomes the desktop's wallpaper,
// without a window.

#include <string>

namespace vistrel {

class ShowWallpaper {
public:
    virtual ~ShowWallpaper() = default;
    // Loads the program settings and the show and tries its ticked pictures in shuffled
    // order until one is the wallpaper; true when one is. May raise.
    virtual bool ChangeWallpaperFromShow(const std::string& FileName) = 0;
};

} // namespace vistrel
