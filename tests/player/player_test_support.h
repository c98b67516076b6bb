#pragma once
// Shared by the player's tests: the settings at their defaults with AppDir in a folder of
// the test's own, and solid pictures (tests/support/solid_bitmap.h).

#include <string>

#include "engine/settings/settings.h"
#include "tests/support/solid_bitmap.h"

namespace vistrel::testing {

// The program settings at their defaults and AppDir = folder (with its trailing '/');
// both come back afterwards.
class ProgramFolderSettings {
public:
    explicit ProgramFolderSettings(const std::string& folder) : savedAppDir_(AppDir) {
        RestoreDefaultSettings();
        AppDir = folder + "/";
    }
    ~ProgramFolderSettings() {
        AppDir = savedAppDir_;
        RestoreDefaultSettings();
    }
    ProgramFolderSettings(const ProgramFolderSettings&) = delete;
    ProgramFolderSettings& operator=(const ProgramFolderSettings&) = delete;

private:
    std::string savedAppDir_;
};

} // namespace vistrel::testing
