#pragma once
// What the main window reads when it is created and writes when it closes: the tip of the
// day's values beside the program settings, the file types for the desktop and the player's
// settings file (beside the program, in an installed system in the configuration folder).

#include "platform/program_folder.h"

#include <cstdint>
#include <string>

namespace vistrel {

// Reads "ShowTips" (default true) and "TipNr" (default 0) from the editor's key, each on
// its own, then the program settings.
void LoadTipSettings(bool& ShowTip, int32_t& StartTipNr);

// Writes the tip values and the program settings with one rewrite of the store, the file
// types for programFile and the player's settings file (PlayerSettingsFileToWrite). A part
// that fails is passed over without a word; the rest still runs.
void SaveSettingsOnClose(bool ShowTip, int32_t StartTipNr,
                         const std::string& programFile = ProgramFileName());

} // namespace vistrel
