/*
 * Starts the editor: it sets up the Qt application, then creates the services and runs the editor
 * inside a wrapper that reports errors and yields the exit code. The application object has to
 * exist before the icon, the screen's resolution and the windows are used.
 */
#include "editor/views/vistrel_main.h"

#include <QIcon>

#include "editor/editor_run.h"
#include "editor/parameters.h"
#include "editor/views/desktop_wallpaper.h"
#include "editor/views/editor_windows.h"
#include "engine/views/screen_resolution.h"
#include "platform/qt/desktop_application.h"
#include "platform/wallpaper_service.h"

namespace vistrel {

namespace {

// Ties the global wallpaper service to a scope. It keeps only the address, so the service must
// outlive it; a copy would unregister the service when the first of the two ends.
class WallpaperInstalled {
public:
    explicit WallpaperInstalled(WallpaperService& service) { SetWallpaperService(&service); }
    ~WallpaperInstalled() { SetWallpaperService(nullptr); }
    WallpaperInstalled(const WallpaperInstalled&) = delete;
    WallpaperInstalled& operator=(const WallpaperInstalled&) = delete;
};

} // namespace

int VistrelMain(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "Vistrel";
    DesktopApplication app(argc, argv, EditorTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vistrel.png")));
    // The measurement units start at the screen's resolution.
    ReadScreenResolution();
    std::vector<std::string> arguments = {program};
    arguments.insert(arguments.end(), app.Arguments().begin(), app.Arguments().end());
    return RunShowingErrors(
        [&arguments] {
            DesktopWallpaperService desktop;
            // Declared after desktop and so destroyed before it: the registration is gone before
            // the service is, also when RunEditor throws.
            const WallpaperInstalled installed(desktop);
            QtEditorWindows windows;
            DesktopShowWallpaper wallpaper;
            return RunEditor(Parameters(arguments), windows, wallpaper);
        },
        EditorExitFailed);
}

} // namespace vistrel
