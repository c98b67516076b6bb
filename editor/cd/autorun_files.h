#pragma once
// The files in a CD folder's root that start its show: Autorun.inf, which the desktops of
// this system ignore but which names what starts, and autorun.sh, which the desktops that
// follow the freedesktop autostart rules for media offer to run.

#include <string>

namespace vistrel {

inline const std::string AutorunInfFileName = "Autorun.inf";
inline const std::string AutorunScriptFileName = "autorun.sh";

// Three lines ended by CR LF: [autorun], OPEN= the player and "Pictures\<N>", ICON=.
std::string AutorunInfText(const std::string& DocumentName);

// A POSIX shell script (LF lines) that changes into its own folder and runs the player with
// Pictures/<N> as its one argument, N quoted for the shell.
std::string AutorunScriptText(const std::string& DocumentName);

// Text in single quotes for the shell, each ' written as '\''.
std::string ShellQuoted(const std::string& Text);

} // namespace vistrel
