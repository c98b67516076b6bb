#pragma once
// The editor's file types for the desktop, per user: the MIME types of shows and HTML
// presets (by name and by their first bytes), three launchers for shows (open, play, random
// wallpaper), the icons they name, and the open launcher as the default application unless
// the user has chosen one. Files are rewritten only when their content changes; the
// desktop's caches are then brought up to date by its own tools, where they are installed.

#include "platform/program_folder.h"

#include <span>
#include <string>
#include <string_view>

namespace vistrel {

inline const std::string ShowMimeType = "application/x-vistrel";
inline const std::string PresetMimeType = "application/x-vistrel-htmlpreset";
// Below $XDG_DATA_HOME.
inline const std::string MimePackageFile = "mime/packages/vistrel.xml";
inline const std::string OpenEntryFile = "applications/vistrel.desktop";
inline const std::string ShowEntryFile = "applications/vistrel-show.desktop";
inline const std::string BackgroundEntryFile = "applications/vistrel-background.desktop";

// An icon of the hicolor theme: its place in the theme ("48x48/apps/vistrel.png") and its
// file's bytes.
struct ThemeIcon {
    std::string_view ThemePath;
    std::string_view Contents;
};

// Writes every file for the program (an absolute path), the icons into the hicolor theme of
// $XDG_DATA_HOME/icons; true when all are in place. Never raises: a part that fails leaves
// the others to be done.
bool RegisterFileTypes(const std::string& programFile = ProgramFileName(),
                       std::span<const ThemeIcon> icons = {});

} // namespace vistrel
