#pragma once
// A home folder of the test's own whose user-dirs.dirs names a pictures and a documents
// folder in it, as xdg-user-dirs writes them on a German desktop; HOME comes back afterwards.

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/xdg_folders.h"
#include "tests/support/scoped_env.h"

namespace vistrel::testing {

inline const std::string UserDirsText = "# written by xdg-user-dirs-update\n"
                                        "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                        "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";

class UserFolders {
public:
    // HOME becomes home; user-dirs.dirs goes into XdgConfigHome() as it is now.
    explicit UserFolders(const std::filesystem::path& home)
        : home_(home.string()), env_("HOME", home_.c_str()) {
        std::filesystem::create_directories(Pictures());
        std::filesystem::create_directories(Documents());
        std::filesystem::create_directories(XdgConfigHome());
        std::ofstream(XdgConfigHome() + "/user-dirs.dirs") << UserDirsText;
    }

    // With their '/'.
    std::string Pictures() const { return home_ + "/Bilder/"; }
    std::string Documents() const { return home_ + "/Dokumente/"; }

private:
    std::string home_;
    ScopedEnv env_;
};

} // namespace vistrel::testing
