#include "player/views/vistrel_player_main.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <exception>
#include <string>
#include <vector>

#include "platform/message_service.h"
#include "platform/qt/font_config_preload.h"
#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_shell_open.h"
#include "player/player_run.h"
#include "player/player_start.h"
#include "player/views/player_windows.h"

namespace vistrel {

int VistrelPlayerMain(int argc, char** argv) {
    // Read while the application connects to the display.
    const FontConfigPreload fontConfig;
    QApplication app(argc, argv);
    // The player ends when its presentation window is gone, not when the logo closes.
    QApplication::setQuitOnLastWindowClosed(false);
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    ApplicationTitle() = PlayerTitle;
    // The name, not the display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QString::fromStdString(PlayerTitle));
    QtMessageService messages;
    SetMessageService(&messages);
    QtShellOpenService shell;
    SetShellOpenService(&shell);

    // QApplication took its own options out; the names stay as the file system has them.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    int exitCode = PlayerExitNoShow;
    try {
        QtPlayerWindows windows;
        exitCode = RunPlayer(arguments, windows);
    } catch (const std::exception& e) {
        MessageBox(e.what(), ApplicationTitle(), TMsgDlgType::mtError, mbOK);
    }
    SetShellOpenService(nullptr);
    SetMessageService(nullptr);
    return exitCode;
}

} // namespace vistrel
