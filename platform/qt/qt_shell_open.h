#pragma once
// Shell open through QDesktopServices, by the rule of platform/shell_open.h: an allowed
// file as a local file URL of its absolute name, an allowed address as the URL it is.
// Before, the desktop is asked whether a program takes it, since the launcher Qt starts
// (xdg-open) fails only after Qt has reported success.

#include "platform/shell_open.h"

#include <QUrl>

#include <string>
#include <vector>

namespace vistrel {

// The program's help pages: ".html" files below ProgramFolder + "help/".
OpenablePlace HelpPages(const std::string& ProgramFolder);

// The URL that Open hands to the desktop; empty when the rule refuses. Places are the
// openable places besides pictures.
QUrl ShellOpenTarget(const std::string& fileOrURL, const std::vector<OpenablePlace>& Places);

// Whether a program of this desktop opens the URL: xdg-open is on PATH, and xdg-mime names
// a default application for the URL's type (its scheme's handler, or the type of the file
// it names). When xdg-mime cannot tell (missing, silent about the file's type), xdg-open
// is left to try.
bool DesktopHasProgramFor(const QUrl& url);

class QtShellOpenService final : public ShellOpenService {
public:
    // Opens pictures and the help pages of the program in ProgramFolder (AppDir).
    explicit QtShellOpenService(const std::string& ProgramFolder);

    ShellOpenResult Open(const std::string& fileOrURL) override;
    void AddOpenablePlace(OpenablePlace Place) override;

private:
    std::vector<OpenablePlace> places_;
};

} // namespace vistrel
