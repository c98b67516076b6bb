#pragma once
// Where the player's settings file lives. In the build and on a CD it stands beside the
// programs. The program folder of an installed system is no place to write: there the
// editor keeps the file in its own configuration folder, and the player takes that one when
// none stands beside it.

#include <string>

#include "engine/settings/settings.h"

namespace vistrel {

// The file the install puts beside the programs; it makes their folder an installed one.
inline const std::string InstalledSystemMarker = "Vistrel.installed";

// Whether the folder (with its '/') is the program folder of an installed system.
bool IsInstalledProgramFolder(const std::string& Folder);

// VistrelPlayer.ini in the folder of the editor's settings store
// ($XDG_CONFIG_HOME/Velm-Software/Vistrel/); empty when no home folder is known.
std::string UserPlayerSettingsFileName();

// The file the editor writes at its close: the one beside the programs, or in an installed
// system the user's own (empty when there is none).
std::string PlayerSettingsFileToWrite(const std::string& ProgramFolder = AppDir);

// The file the player reads: the one beside the programs when it is there, else the user's
// own when that is there; empty when neither is (the settings keep their defaults).
std::string PlayerSettingsFileToRead(const std::string& ProgramFolder = AppDir);

} // namespace vistrel
