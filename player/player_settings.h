#pragma once
// The player's settings come from VistrelPlayer.ini (player_settings_location.h says which).

#include <string>

namespace vistrel {

// Reads SmoothScale, HideMouseCursor, ShowErrorInShow, LogoPause,
// ChooseNewVistrelAfterExit and DontShowInfoBtn from the section "Player", each with the
// setting's current value as the default: a missing file, key or number changes nothing.
void ReadPlayerSettings(const std::string& IniFileName);

} // namespace vistrel
