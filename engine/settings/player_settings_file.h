#pragma once
// The player's settings file, an INI file with the section "Player" that the editor writes
// at its close (where: player_settings_location.h) and into every CD folder, and the player
// reads at start.

#include <string>

#include "platform/replacement_file.h"

namespace vistrel {

inline const std::string PlayerSettingsFileName = "VistrelPlayer.ini";
inline const std::string PlayerSettingsSection = "Player";

// Writes SmoothScale, HideMouseCursor, ShowErrorInShow, LogoPause,
// ChooseNewVistrelAfterExit and DontShowInfoBtn, in this order, into the file with one
// rewrite of it; other sections and keys stay. A failure leaves the file as it was, silently.
// A CD folder's file replaces a link at its name (LinkAtName).
void WritePlayerSettings(const std::string& IniFileName, LinkAtName Links = LinkAtName::Follow);

} // namespace vistrel
