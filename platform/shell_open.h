#pragma once
// Opening a document or an address with the desktop's default application (the shell's
// default verb). Core code calls ShellOpen; the programs install the Qt service, tests a
// recording one. Nothing here ever runs a shell command.
//
// The service opens only what opening is meant for: regular files whose extension is a
// picture format's, files of an openable place (the program's help pages), and http, https
// and mailto addresses. Everything else is refused silently. This is the one rule: callers
// check nothing of their own, and what may be opened grows only by AddOpenablePlace.
//
// What the rule allows but nothing on this desktop can open is told to the user, once for
// each ShellOpen call, as the shell itself would.

#include <string>
#include <vector>

namespace vistrel {

// Files below a folder that may be opened besides pictures.
struct OpenablePlace {
    std::string Folder;                  // absolute
    std::vector<std::string> Extensions; // with the period, in any case: ".html"
};

enum class ShellOpenResult {
    Opened,
    Refused,   // by the rule
    NoProgram, // allowed, but no program of the desktop takes it
};

class ShellOpenService {
public:
    virtual ~ShellOpenService() = default;
    // A file name or a URL.
    virtual ShellOpenResult Open(const std::string& fileOrURL) = 0;
    // From now on Open also takes the files of Place.
    virtual void AddOpenablePlace(OpenablePlace Place) = 0;
};

// The service in use; without one installed, nothing is opened and the request is noted
// on standard error.
ShellOpenService& ShellOpener();
// Installs a service (not owned); nullptr returns to the fallback.
void SetShellOpenService(ShellOpenService* service);

// True when it was opened. Without a program for it, the error box NoProgramText.
bool ShellOpen(const std::string& fileOrURL);
// Each of them; true when all were opened. One error box at most, for the first that no
// program took.
bool ShellOpen(const std::vector<std::string>& filesOrURLs);

// The error box's text for a file or an address.
std::string NoProgramText(const std::string& fileOrURL);

// True for an address with a scheme of at least two letters ("https:", "mailto:",
// "file:"), false for a file name, including a Windows name such as "C:\bild.jpg".
bool IsURL(const std::string& text);

} // namespace vistrel
