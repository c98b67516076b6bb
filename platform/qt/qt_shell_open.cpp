/*
 * Decides whether a file name or an address may go to the desktop, and hands it over. Open first
 * has ShellOpenTarget build the URL, where an empty one means refusal; then DesktopHasProgramFor
 * queries the desktop through child processes, and QDesktopServices comes last. A file passes by
 * its picture format wherever it lies, or by matching both the extension and the folder of one
 * entry in places_, which starts with the help pages and grows through AddOpenablePlace.
 */
#include "platform/qt/qt_shell_open.h"

#include <QDesktopServices>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/file_names.h"
#include "platform/graphics/picture.h"
#include "platform/program_runner.h"
#include "platform/text_encoding.h"

namespace vistrel {

namespace {

bool IsOpenableScheme(const QString& scheme) {
    // QUrl keeps schemes in lower case.
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

bool HasExtensionOf(const std::string& fileName, const std::vector<std::string>& extensions) {
    // Both sides are put in upper case, so "INDEX.HTML" matches ".html". A name without an
    // extension matches no place.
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
    const std::string file = std::filesystem::canonical(fileName, ec).string();
    // The folder is resolved only when the file was: a second call would reset ec and hide the
    // first failure.
    const std::string base = ec ? "" : std::filesystem::weakly_canonical(folder, ec).string();
    if (ec || base.empty()) {
        return false;
    }
    // The slash keeps a sibling out: without it "/app/help2/a.html" would count as below
    // "/app/help".
    return file.starts_with(WithTrailingSlash(base));
}

bool IsOpenableFile(const std::string& fileName, const std::vector<OpenablePlace>& places) {
    if (!IsExistingFile(fileName)) {
        return false;
    }
    if (PictureFormats().Find(PictureExtension(fileName)) != nullptr) {
        return true;
    }
    return std::any_of(places.begin(), places.end(), [&](const OpenablePlace& place) {
        return HasExtensionOf(fileName, place.Extensions) && LiesBelow(fileName, place.Folder);
    });
}

// xdg-mime's answer to a query: its first line, without a parameter ("; charset=...");
// nothing when it failed.
std::optional<std::string> AskXdgMime(const std::vector<std::string>& query) {
    std::vector<std::string> arguments{"xdg-mime", "query"};
    arguments.insert(arguments.end(), query.begin(), query.end());
    std::string output;
    const ProgramResult result = RunProgram(arguments, std::chrono::seconds(10), output);
    if (!result.Succeeded()) {
        return std::nullopt;
    }
    // "text/html; charset=utf-8" becomes "text/html". Without either character find_first_of gives
    // npos and the whole output stays.
    output = output.substr(0, output.find_first_of("\n;"));
    const size_t end = output.find_last_not_of(" \t\r");
    // A blank answer is returned as an empty string, not as nullopt: DesktopHasProgramFor takes
    // the first as "no program" and the second as "cannot tell".
    return end == std::string::npos ? "" : output.substr(0, end + 1);
}

} // namespace

OpenablePlace HelpPages(const std::string& ProgramFolder) {
    return {JoinPath(ProgramFolder, "help/"), {".html"}};
}

QUrl ShellOpenTarget(const std::string& fileOrURL, const std::vector<OpenablePlace>& Places) {
    if (fileOrURL.empty()) {
        return {};
    }
    if (IsURL(fileOrURL)) {
        // Strict parsing rejects a malformed address, where Qt's default mode would try to mend
        // it.
        const QUrl url(QString::fromStdString(fileOrURL), QUrl::StrictMode);
        return url.isValid() && IsOpenableScheme(url.scheme()) ? url : QUrl();
    }
    const std::string fileName = ExpandFileName(fileOrURL);
    return IsOpenableFile(fileName, Places) ? QUrl::fromLocalFile(QString::fromStdString(fileName))
                                            : QUrl();
}

bool DesktopHasProgramFor(const QUrl& url) {
    if (FindProgram("xdg-open").empty()) {
        return false;
    }
    std::string type = "x-scheme-handler/" + url.scheme().toStdString();
    if (url.isLocalFile()) {
        const std::optional<std::string> fileType =
            AskXdgMime({"filetype", url.toLocalFile().toStdString()});
        if (!fileType || fileType->empty()) {
            return true;
        }
        type = *fileType;
    }
    const std::optional<std::string> application = AskXdgMime({"default", type});
    return !application || !application->empty();
}

QtShellOpenService::QtShellOpenService(const std::string& ProgramFolder)
    : places_{HelpPages(ProgramFolder)} {}

ShellOpenResult QtShellOpenService::Open(const std::string& fileOrURL) {
    const QUrl url = ShellOpenTarget(fileOrURL, places_);
    if (url.isEmpty()) {
        return ShellOpenResult::Refused;
    }
    // The order matters: openUrl starts nothing when no program was found. NoProgram also covers
    // an openUrl that reports failure.
    return DesktopHasProgramFor(url) && QDesktopServices::openUrl(url) ? ShellOpenResult::Opened
                                                                       : ShellOpenResult::NoProgram;
}

void QtShellOpenService::AddOpenablePlace(OpenablePlace Place) {
    places_.push_back(std::move(Place));
}

} // namespace vistrel
