#include "player/player_settings.h"

#include "engine/settings/player_settings_file.h"
#include "engine/settings/settings.h"
#include "platform/ini_file.h"

namespace vistrel {

void ReadPlayerSettings(const std::string& IniFileName) {
    const TIniFile ini(IniFileName);
    const std::string& section = PlayerSettingsSection;
    SmoothScale = ini.ReadBool(section, "SmoothScale", SmoothScale);
    HideMouseCursor = ini.ReadBool(section, "HideMouseCursor", HideMouseCursor);
    ShowErrorInShow = ini.ReadBool(section, "ShowErrorInShow", ShowErrorInShow);
    LogoPause = ini.ReadInteger(section, "LogoPause", LogoPause);
    ChooseNewVistrelAfterExit =
        ini.ReadBool(section, "ChooseNewVistrelAfterExit", ChooseNewVistrelAfterExit);
    DontShowInfoBtn = ini.ReadBool(section, "DontShowInfoBtn", DontShowInfoBtn);
}

} // namespace vistrel
