#pragma once
// The user's special folders and links in them, in place of the shell's folder numbers and
// link files: the startup folder is the desktop's autostart folder, a link there is a
// desktop entry that the desktop runs at every login.

#include <string>
#include <vector>

namespace vistrel {

// The shell's number of the user's startup folder.
constexpr int CSIDL_STARTUP = 7;

// Sets Path to the folder with a trailing '/', made when missing; leaves Path as it is for
// a folder this system does not know, no home folder, or a folder that cannot be made.
void GetSpecialFolderPath(int Folder, std::string& Path);

// Writes LinkFile (a ".desktop" file) whole or not at all: an application entry named as
// the file without its ".desktop", Description as its comment, running Target with each of
// Arguments as one argument. False, writing nothing, when a name cannot stand in an entry
// (a control character, text that is not UTF-8) or the file cannot be written.
bool CreateShellLink(const std::string& Target, const std::vector<std::string>& Arguments,
                     const std::string& LinkFile, const std::string& Description);

} // namespace vistrel
