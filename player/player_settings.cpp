/*
 * Walks the table of player settings and stores under each the number the file holds, or else the
 * setting's present one.
 */
#include "player/player_settings.h"

#include "engine/settings/player_settings_file.h"
#include "platform/ini_file.h"

namespace vistrel {

void ReadPlayerSettings(const std::string& IniFileName) {
    const TIniFile ini(IniFileName);
    for (const Setting* setting : PlayerFileSettings) {
        setting->SetNumber(
            ini.ReadInteger(PlayerSettingsSection, setting->Name, setting->Number()));
    }
}

} // namespace vistrel
