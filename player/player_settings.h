#pragma once
// The player's settings come from VistrelPlayer.ini (player_settings_location.h says which).

#include <string>

namespace vistrel {

// Reads the settings the table keeps in the player's file from the section "Player", each
// with the setting's current value as the default: a missing file, key or number changes
// nothing, and any number but 0 is true.
void ReadPlayerSettings(const std::string& IniFileName);

} // namespace vistrel
