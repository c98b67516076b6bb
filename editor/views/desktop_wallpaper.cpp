/*
 * Measures the primary screen in device pixels and passes that size on when the wallpaper is set
 * from a show.
 */
#include "editor/views/desktop_wallpaper.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace vistrel {

ScreenSize PrimaryScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->size();
    const qreal ratio = screen->devicePixelRatio();
    // Qt reports logical sizes: 1536 at ratio 1.25 gives 1920 device pixels.
    return {static_cast<int32_t>(std::lround(size.width() * ratio)),
            static_cast<int32_t>(std::lround(size.height() * ratio))};
}

bool DesktopShowWallpaper::ChangeWallpaperFromShow(const std::string& FileName) {
    return vistrel::ChangeWallpaperFromShow(FileName, PrimaryScreenPixels());
}

} // namespace vistrel
