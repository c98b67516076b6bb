/*
 * Checks where the user's configuration and data folders lie and which files are derived from
 * them. The XDG variables decide if they hold absolute paths, otherwise the folders come from
 * HOME. The list of default-application files also depends on the names in XDG_CURRENT_DESKTOP.
 */
#include "platform/xdg_folders.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

namespace vistrel {
namespace {

TEST(XdgFolders, TakeAbsoluteVariablesElseTheHomeFolder) {
    struct Case {
        const char* config;
        const char* data;
        std::string configHome;
        std::string dataHome;
    };
    // The trailing slash of "/data/" is dropped, so names can be appended with a single slash.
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
        EXPECT_EQ(AutostartFolder(), c.configHome + "/autostart");
        EXPECT_EQ(MimeAppsListFile(), c.configHome + "/mimeapps.list");
    }
}

TEST(XdgFolders, ListTheUsersDefaultApplicationsDesktopFirst) {
    const testing::ScopedEnv config("XDG_CONFIG_HOME", "/cfg");
    const testing::ScopedEnv data("XDG_DATA_HOME", "/data");
    // Desktop names are lower-cased for the file names and keep their order. The empty entry,
    // "../x" and ".." yield no file, so an entry cannot lead out of the configuration folder.
    const testing::ScopedEnv desktop("XDG_CURRENT_DESKTOP", "ubuntu:GNOME::../x:..");
    EXPECT_EQ(UserMimeAppsLists(),
              (std::vector<std::string>{"/cfg/ubuntu-mimeapps.list", "/cfg/gnome-mimeapps.list",
                                        "/cfg/mimeapps.list", "/data/applications/mimeapps.list"}));
}

} // namespace
} // namespace vistrel
