#include "engine/settings/player_settings_file.h"

#include "engine/settings/settings.h"
#include "platform/ini_file.h"

namespace vistrel {

void WritePlayerSettings(const std::string& IniFileName, LinkAtName Links) {
    TIniFile ini(IniFileName, Links);
    try {
        ini.WriteBool(PlayerSettingsSection, "SmoothScale", SmoothScale);
        ini.WriteBool(PlayerSettingsSection, "HideMouseCursor", HideMouseCursor);
        ini.WriteBool(PlayerSettingsSection, "ShowErrorInShow", ShowErrorInShow);
        ini.WriteInteger(PlayerSettingsSection, "LogoPause", LogoPause);
        ini.WriteBool(PlayerSettingsSection, "ChooseNewVistrelAfterExit",
                      ChooseNewVistrelAfterExit);
        ini.WriteBool(PlayerSettingsSection, "DontShowInfoBtn", DontShowInfoBtn);
    } catch (const EIniFileException&) {
        // a read-only file or a missing folder: the editor carries on without a word
    }
}

} // namespace vistrel
