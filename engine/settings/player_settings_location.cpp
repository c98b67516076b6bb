/*
 * Chooses the path of the player's settings file by testing which files exist. The writing side
 * asks only for the marker, the reading side only for the settings files themselves, so a file
 * beside the programs wins even in an installed folder.
 */
#include "engine/settings/player_settings_location.h"

#include <filesystem>

#include "engine/settings/player_settings_file.h"
#include "engine/settings/program_settings_store.h"
#include "platform/file_names.h"
#include "platform/registry.h"

namespace vistrel {

bool IsInstalledProgramFolder(const std::string& Folder) {
    return IsExistingFile(Folder + InstalledSystemMarker);
}

std::string UserPlayerSettingsFileName() {
    const std::string store = RegistryKeyFileName(ProgramSettingsKey);
    // Without this test an empty store name would yield the bare file name, a path relative to the
    // working directory.
    return store.empty()
               ? std::string()
               : (std::filesystem::path(store).parent_path() / PlayerSettingsFileName).string();
}

std::string PlayerSettingsFileToWrite(const std::string& ProgramFolder) {
    return IsInstalledProgramFolder(ProgramFolder) ? UserPlayerSettingsFileName()
                                                   : ProgramFolder + PlayerSettingsFileName;
}

std::string PlayerSettingsFileToRead(const std::string& ProgramFolder) {
    if (const std::string beside = ProgramFolder + PlayerSettingsFileName; IsExistingFile(beside)) {
        return beside;
    }
    const std::string own = UserPlayerSettingsFileName();
    return !own.empty() && IsExistingFile(own) ? own : std::string();
}

} // namespace vistrel
