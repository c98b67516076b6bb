/*
 * Decides which names may be handed to the desktop and hands them over. ShellOpenTarget sorts a
 * name into address or file, turns an accepted one into a QUrl and answers with an empty QUrl for
 * a refused one, which Open reads as failure. Files pass either by having a known picture format
 * or by matching both the extension and the folder of one of the places kept in places_.
 */
#include "platform/qt/qt_shell_open.h"

#include <QDesktopServices>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/file_names.h"
#include "platform/graphics/picture.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

bool IsOpenableScheme(const QString& scheme) {
    // QUrl keeps schemes in lower case.
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool HasExtensionOf(const std::string& fileName, const std::vector<std::string>& extensions) {
    // The comparison ignores ASCII case; a file without an extension matches no place, even one
    // that lists an empty extension.
    const std::string ext = UpperCaseAscii(FileExtension(fileName));
    return !ext.empty() && std::any_of(extensions.begin(), extensions.end(),
                                       [&](const auto& e) { return UpperCaseAscii(e) == ext; });
}

// Compared with links and ".." resolved, so no name leaves the folder by them.
bool LiesBelow(const std::string& fileName, const std::string& folder) {
    if (folder.empty()) {
        return false;
    }
    std::error_code ec;
    // canonical needs an existing file; when it fails, base becomes empty and the file is refused.
    const std::string file = std::filesystem::canonical(fileName, ec).string();
    std::string base = ec ? "" : std::filesystem::weakly_canonical(folder, ec).string();
    if (ec || base.empty()) {
        return false;
    }
    // The closing slash keeps a sibling folder out: "/opt/app/help2/a.html" does not start with
    // "/opt/app/help/".
    if (base.back() != '/') {
        base += '/';
    }
    return file.starts_with(base);
}

bool IsOpenableFile(const std::string& fileName, const std::vector<OpenablePlace>& places) {
    if (!IsExistingFile(fileName)) {
        return false;
    }
    // A picture may lie in any folder; the places are asked only about other files.
    if (PictureFormats().Find(PictureExtension(fileName)) != nullptr) {
        return true;
    }
    return std::any_of(places.begin(), places.end(), [&](const OpenablePlace& place) {
        return HasExtensionOf(fileName, place.Extensions) && LiesBelow(fileName, place.Folder);
    });
}

} // namespace

OpenablePlace HelpPages(const std::string& ProgramFolder) {
    return {ProgramFolder + (ProgramFolder.ends_with('/') ? "" : "/") + "help/", {".html"}};
}

QUrl ShellOpenTarget(const std::string& fileOrURL, const std::vector<OpenablePlace>& Places) {
    if (fileOrURL.empty()) {
        return {};
    }
    // A refused address ends here and is not tried again as a file name.
    if (IsURL(fileOrURL)) {
        const QUrl url(QString::fromStdString(fileOrURL), QUrl::StrictMode);
        return url.isValid() && IsOpenableScheme(url.scheme()) ? url : QUrl();
    }
    const std::string fileName = ExpandFileName(fileOrURL);
    return IsOpenableFile(fileName, Places) ? QUrl::fromLocalFile(QString::fromStdString(fileName))
                                            : QUrl();
}

QtShellOpenService::QtShellOpenService(const std::string& ProgramFolder)
    : places_{HelpPages(ProgramFolder)} {}

bool QtShellOpenService::Open(const std::string& fileOrURL) {
    const QUrl url = ShellOpenTarget(fileOrURL, places_);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

void QtShellOpenService::AddOpenablePlace(OpenablePlace Place) {
    places_.push_back(std::move(Place));
}

} // namespace vistrel
