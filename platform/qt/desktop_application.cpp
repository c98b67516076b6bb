#include "platform/qt/desktop_application.h"

#include <QDBusConnection>
#include <QLibraryInfo>

#include <fontconfig/fontconfig.h>

#include "platform/message_service.h"
#include "platform/program_folder.h"

namespace vistrel {

DesktopApplication::DesktopApplication(int& argc, char** argv, const std::string& Title)
    : fontConfig_([] { FcInit(); }), app_(argc, argv),
      sessionBus_([] { QDBusConnection::sessionBus(); }), shell_(ProgramFolder()),
      arguments_(argv + (argc > 0 ? 1 : 0), argv + argc) {
    // A program ends when its own main window is gone, not when a logo or dialog closes.
    QApplication::setQuitOnLastWindowClosed(false);
    if (qtTexts_.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts_);
    }
    ApplicationTitle() = Title;
    // The name, not the display name: Qt would append a display name to every window title.
    QApplication::setApplicationName(QString::fromStdString(Title));
    SetMessageService(&messages_);
    SetShellOpenService(&shell_);
}

DesktopApplication::~DesktopApplication() {
    SetShellOpenService(nullptr);
    SetMessageService(nullptr);
}

int RunShowingErrors(const std::function<int()>& run, int failureCode) {
    try {
        return run();
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
    return failureCode;
}

} // namespace vistrel
