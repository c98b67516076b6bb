/*
 * Loads the tip values with the program settings and, at closing, saves them in three parts. Each
 * part runs in its own Silently, so a failure in one does not keep the next from running.
 */
#include "editor/close_settings.h"

#include "editor/desktop_icons.h"
#include "engine/settings/player_settings_file.h"
#include "engine/settings/player_settings_location.h"
#include "engine/settings/program_settings_store.h"
#include "engine/settings/settings.h"
#include "platform/file_type_registration.h"
#include "platform/registry.h"

#include <exception>
#include <vector>

namespace vistrel {

namespace {

// Only exceptions derived from std::exception are swallowed; others pass on to the caller.
template <typename F> void Silently(F&& part) {
    try {
        part();
    } catch (const std::exception&) {
        // closing goes on
    }
}

} // namespace

void LoadTipSettings(bool& ShowTip, int32_t& StartTipNr) {
    // The defaults are set first because a read that throws never reaches its assignment, so a
    // missing "TipNr" leaves 0 and does not disturb "ShowTips".
    ShowTip = true;
    StartTipNr = 0;
    TRegistry registry;
    if (registry.OpenKey(ProgramSettingsKey, true)) {
        Silently([&] { ShowTip = registry.ReadBool("ShowTips"); });
        Silently([&] { StartTipNr = registry.ReadInteger("TipNr"); });
    }
    LoadProgramSettings();
}

void SaveSettingsOnClose(bool ShowTip, int32_t StartTipNr, const std::string& programFile) {
    Silently([&] { SaveProgramSettings({{"ShowTips", ShowTip ? 1 : 0}, {"TipNr", StartTipNr}}); });
    Silently([&] { RegisterFileTypes(programFile, DesktopIcons()); });
    // In an installed system into the settings store's folder, which writing the store has
    // just made.
    Silently([] {
        // An empty name means that there is no file to write.
        if (const std::string file = PlayerSettingsFileToWrite(); !file.empty()) {
            WritePlayerSettings(file);
        }
    });
}

} // namespace vistrel
