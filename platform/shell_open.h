#pragma once
// Opening a document or an address with the desktop's default application (the shell's
// default verb). Core code calls ShellOpen; the programs install the Qt service, tests a
// recording one. Nothing here ever runs a shell command.

#include <string>

namespace vistrel {

class ShellOpenService {
public:
    virtual ~ShellOpenService() = default;
    // A file name or a URL; true when the desktop accepted it.
    virtual bool Open(const std::string& fileOrURL) = 0;
};

// The service in use; without one installed, nothing is opened and the request is noted
// on standard error.
ShellOpenService& ShellOpener();
// Installs a service (not owned); nullptr returns to the fallback.
void SetShellOpenService(ShellOpenService* service);

bool ShellOpen(const std::string& fileOrURL);

// True for an address with a scheme of at least two letters ("https:", "mailto:",
// "file:"), false for a file name, including a Windows name such as "C:\bild.jpg".
bool IsURL(const std::string& text);

} // namespace vistrel
