#include "platform/qt/qt_shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace vistrel {

QUrl ShellOpenTarget(const std::string& fileOrURL) {
    if (fileOrURL.empty()) {
        return {};
    }
    const QString text = QString::fromStdString(fileOrURL);
    if (IsURL(fileOrURL)) {
        return QUrl(text, QUrl::StrictMode);
    }
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool QtShellOpenService::Open(const std::string& fileOrURL) {
    const QUrl url = ShellOpenTarget(fileOrURL);
    if (!url.isValid() || url.isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace vistrel
