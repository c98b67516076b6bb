#pragma once
// The wallpaper as the editor's windows and its wallpaper road set it: with the primary
// screen's size in device pixels.

#include <string>

#include "editor/wallpaper.h"
#include "editor/wallpaper_from_show.h"

namespace vistrel {

// The primary screen's size in device pixels (0 x 0 without a screen).
ScreenSize PrimaryScreenPixels();

// The wallpaper road on this desktop.
class DesktopShowWallpaper final : public ShowWallpaper {
public:
    bool ChangeWallpaperFromShow(const std::string& FileName) override;
};

} // namespace vistrel
