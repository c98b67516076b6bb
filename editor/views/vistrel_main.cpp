#include "editor/views/vistrel_main.h"

#include <QIcon>

#include "editor/editor_run.h"
#include "editor/parameters.h"
#include "editor/views/editor_windows.h"
#include "editor/wallpaper_from_show.h"
#include "platform/qt/desktop_application.h"

namespace vistrel {

int VistrelMain(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "Vistrel";
    DesktopApplication app(argc, argv, EditorTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vistrel.png")));
    std::vector<std::string> arguments = {program};
    arguments.insert(arguments.end(), app.Arguments().begin(), app.Arguments().end());
    return RunShowingErrors(
        [&arguments] {
            QtEditorWindows windows;
            NoShowWallpaper wallpaper;
            return RunEditor(Parameters(arguments), windows, wallpaper);
        },
        EditorExitFailed);
}

} // namespace vistrel
