#pragma once
// The per-user folders of the XDG Base Directory rules, where the desktop keeps settings,
// data, autostart entries and the default applications. A variable that is unset, empty or
// not an absolute path counts as unset. Every result is empty when no home folder is known.

#include <string>
#include <vector>

namespace vistrel {

// $HOME, else the password database's home folder.
std::string HomeFolder();
// $XDG_CONFIG_HOME, else ~/.config; no trailing '/'.
std::string XdgConfigHome();
// $XDG_DATA_HOME, else ~/.local/share; no trailing '/'.
std::string XdgDataHome();
// The user's autostart folder, $XDG_CONFIG_HOME/autostart.
std::string AutostartFolder();
// The user's list of default applications that programs write: $XDG_CONFIG_HOME/mimeapps.list.
std::string MimeAppsListFile();
// The user's pictures and documents folders, as $XDG_CONFIG_HOME/user-dirs.dirs names them
// (else the variables XDG_PICTURES_DIR and XDG_DOCUMENTS_DIR); home when neither names a
// folder that exists. No trailing '/'.
std::string PicturesFolder();
std::string DocumentsFolder();
// Every list of the user's own that names default applications, first the one that wins:
// a desktop-specific list for each name in $XDG_CURRENT_DESKTOP, mimeapps.list in
// $XDG_CONFIG_HOME, then the older one in $XDG_DATA_HOME/applications.
std::vector<std::string> UserMimeAppsLists();

} // namespace vistrel
