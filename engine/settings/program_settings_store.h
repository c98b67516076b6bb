#pragma once
// Loading and saving the program settings, the rows of the table in engine/settings.h kept in
// the settings store. Editor only: the player links without these.

#include <string>
#include <vector>

#include "platform/registry.h"

namespace vistrel {

// The editor's key; the tip-of-the-day values "ShowTips" and "TipNr" live in it too.
inline const std::string ProgramSettingsKey = "\\Software\\Velm-Software\\Vistrel\\2.0";

// Opens the key (creating it) and reads each value into its variable; a value that is
// missing or not a 32-bit number leaves its variable as it is. Never fails.
void LoadProgramSettings();

// Opens the key (creating it) and writes Before, then the variables in the table's order
// (Booleans as 0 or 1), with one rewrite of its file; a failed write is passed over.
void SaveProgramSettings(std::vector<TRegistryValue> Before = {});

} // namespace vistrel
