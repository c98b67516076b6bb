#include "engine/settings/player_settings_file.h"

#include "engine/settings/settings.h"
#include "platform/ini_file.h"

namespace vistrel {

void WritePlayerSettings(const std::string& IniFileName, LinkAtName Links) {
    const auto flag = [](bool value) { return std::string(value ? "1" : "0"); };
    TIniFile ini(IniFileName, Links);
    try {
        ini.WriteStrings(PlayerSettingsSection,
                         {{"SmoothScale", flag(SmoothScale)},
                          {"HideMouseCursor", flag(HideMouseCursor)},
                          {"ShowErrorInShow", flag(ShowErrorInShow)},
                          {"LogoPause", std::to_string(LogoPause)},
                          {"ChooseNewVistrelAfterExit", flag(ChooseNewVistrelAfterExit)},
                          {"DontShowInfoBtn", flag(DontShowInfoBtn)}});
    } catch (const EIniFileException&) {
        // a read-only file or a missing folder: the editor carries on without a word
    }
}

} // namespace vistrel
