/*
 * Checks how the folders for settings, data, pictures and documents follow from the environment
 * and from user-dirs.dirs, and which lists of default applications apply. Variables are set for a
 * scope and the functions asked within it, several times in one process, so an answer kept from an
 * earlier call would fail the later cases. The pictures test also needs real folders on disk,
 * because a folder that does not exist is not taken.
 */
#include "platform/xdg_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

TEST(XdgFolders, TakeAbsoluteVariablesElseTheHomeFolder) {
    struct Case {
        const char* config;
        const char* data;
        std::string configHome;
        std::string dataHome;
    };
    // The second row also shows that a slash at the end is dropped: "/data/" gives "/data".
    const Case cases[] = {
        {nullptr, nullptr, "/home/anna/.config", "/home/anna/.local/share"},
        {"/cfg", "/data/", "/cfg", "/data"},
        // Empty and relative values count as unset.
        {"", "relative", "/home/anna/.config", "/home/anna/.local/share"},
    };
    const testing::ScopedEnv home("HOME", "/home/anna");
    for (const auto& c : cases) {
        const testing::ScopedEnv config("XDG_CONFIG_HOME", c.config);
        const testing::ScopedEnv data("XDG_DATA_HOME", c.data);
        EXPECT_EQ(XdgConfigHome(), c.configHome);
        EXPECT_EQ(XdgDataHome(), c.dataHome);
        // Both of these hang on the configuration folder alone; XDG_DATA_HOME has no part in them.
        EXPECT_EQ(AutostartFolder(), c.configHome + "/autostart");
        EXPECT_EQ(MimeAppsListFile(), c.configHome + "/mimeapps.list");
    }
}

TEST(XdgFolders, ListTheUsersDefaultApplicationsDesktopFirst) {
    const testing::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    const testing::ScopedEnv data("XDG_DATA_HOME", "/data");
    // The entries are ubuntu, GNOME, an empty one, "../x" and "..". The first two give file names
    // in lower case. The others give none, so no entry can lead out of /cfg.
    const testing::ScopedEnv desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME::../x:..");
    EXPECT_EQ(UserMimeAppsLists(),
              (std::vector<std::string>{"/cfg/ubuntu-mimeapps.list", "/cfg/gnome-mimeapps.list",
                                        "/cfg/mimeapps.list", "/data/applications/mimeapps.list"}));
}

TEST(XdgFolders, PicturesAndDocumentsAsUserDirsNamesThemElseHome) {
    testing::TempDir dir;
    const std::string home = dir.file("home");
    // Fotos stands beside home and not in it. The case of the missing folder needs that:
    // "$HOME/Fotos" must not exist, while the absolute path to Fotos must.
    for (const char* folder : {"home/Bilder", "home/Oma\"s $Bilder", "home/Dokumente", "Fotos"}) {
        std::filesystem::create_directories(dir.file(folder));
    }
    struct Case {
        const char* what;
        std::string dirs;     // user-dirs.dirs, none when empty
        std::string variable; // XDG_PICTURES_DIR, unset when empty
        std::string pictures;
    };
    // When the file exists it decides even if its entry is of no use: the row with the relative
    // forms ends at home. The variable counts only in the row without a file.
    const Case cases[] = {
        {"below home", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "", home + "/Bilder"},
        {"absolute, the last line counting",
         "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_PICTURES_DIR=\"" + dir.file("Fotos") + "/\"\n", "",
         dir.file("Fotos")},
        {"shell escapes", "XDG_PICTURES_DIR=\"$HOME/Oma\\\"s \\$Bilder\"\n", "",
         home + "/Oma\"s $Bilder"},
        {"the file before the variable", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", dir.file("Fotos"),
         home + "/Bilder"},
        {"the variable without the file", "", dir.file("Fotos"), dir.file("Fotos")},
        {"a folder that is not there", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", "", home},
        {"forms it does not take", "XDG_PICTURES_DIR=Bilder\nXDG_PICTURES_DIR=\"Bilder\"\n",
         "Fotos", home},
        {"home itself", "XDG_PICTURES_DIR=\"$HOME/\"\n", "", home},
        {"nothing", "", "", home},
    };
    const testing::ScopedEnv homeVariable("HOME", home.c_str());
    const testing::ScopedEnv config("XDG_CONFIG_HOME", dir.file("config").c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file of the case before; otherwise a row with empty dirs would still find it.
        std::filesystem::remove_all(dir.file("config"));
        if (!c.dirs.empty()) {
            // The documents line goes into every file written, so a bad pictures entry is also
            // shown to leave the documents folder alone.
            dir.write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n" + c.dirs);
        }
        const testing::ScopedEnv variable("XDG_PICTURES_DIR",
                                          c.variable.empty() ? nullptr : c.variable.c_str());
        EXPECT_EQ(PicturesFolder(), c.pictures);
        EXPECT_EQ(DocumentsFolder(), c.dirs.empty() ? home : home + "/Dokumente");
    }
}

} // namespace
} // namespace vistrel
