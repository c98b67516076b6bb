#include "engine/settings/player_settings_file.h"

#include <utility>
#include <vector>

#include "platform/ini_file.h"

namespace vistrel {

void WritePlayerSettings(const std::string& IniFileName, LinkAtName Links) {
    std::vector<std::pair<std::string, std::string>> keys;
    for (const Setting* setting : PlayerFileSettings) {
        keys.emplace_back(setting->Name, std::to_string(setting->Number()));
    }
    TIniFile ini(IniFileName, Links);
    try {
        ini.WriteStrings(PlayerSettingsSection, keys);
    } catch (const EIniFileException&) {
        // a read-only file or a missing folder: the editor carries on without a word
    }
}

} // namespace vistrel
