// Where the editor writes the player's settings and where the player reads them, in the
// build (no marker beside the programs) and in an installed system.
#include "engine/settings/player_settings_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/settings/player_settings_file.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

TEST(PlayerSettingsLocation, TheEditorWritesBesideItselfUnlessInstalledThePlayerReadsBesideFirst) {
    const testing::TempDir dir;
    // Points the user's configuration folder into the temporary one. It has to be set before
    // UserPlayerSettingsFileName is asked, and stays in scope for the whole test.
    const testing::ScopedEnv config("XDG_CONFIG_HOME", dir.file("config").c_str());
    const std::string programs = dir.file("lib/vistrel") + "/";
    const std::string beside = programs + PlayerSettingsFileName;
    const std::string own = dir.file("config/Velm-Software/Vistrel/VistrelPlayer.ini");
    ASSERT_EQ(UserPlayerSettingsFileName(), own);
    struct Case {
        bool installed;
        bool besideThere;
        bool ownThere;
        std::string written;
        std::string read;
    };
    // Writing depends on the marker alone: own when installed, beside otherwise. Reading ignores
    // the marker and takes the file beside the programs if there is one, then the user's own, else
    // "". Hence the last case writes to own but reads beside.
    const Case cases[] = {
        {false, false, false, beside, ""}, {false, true, true, beside, beside},
        {false, false, true, beside, own}, {true, false, false, own, ""},
        {true, false, true, own, own},     {true, true, true, own, beside},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.installed << c.besideThere << c.ownThere);
        // Removes the temporary folder itself too, so that no file of the previous case is found;
        // create_directories then makes the whole path again.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(programs);
        std::filesystem::create_directories(dir.file("config/Velm-Software/Vistrel"));
        if (c.installed) {
            dir.write("lib/vistrel/" + InstalledSystemMarker, "");
        }
        if (c.besideThere) {
            dir.write("lib/vistrel/" + PlayerSettingsFileName, "[Player]\n");
        }
        if (c.ownThere) {
            dir.write("config/Velm-Software/Vistrel/" + PlayerSettingsFileName, "[Player]\n");
        }
        EXPECT_EQ(IsInstalledProgramFolder(programs), c.installed);
        EXPECT_EQ(PlayerSettingsFileToWrite(programs), c.written);
        EXPECT_EQ(PlayerSettingsFileToRead(programs), c.read);
    }

    // A folder of the marker's name marks nothing.
    std::filesystem::remove_all(dir.path());
    // The last case left a marker file at this very path, so the tree had to be cleared before a
    // folder could take its name.
    std::filesystem::create_directories(programs + InstalledSystemMarker);
    EXPECT_FALSE(IsInstalledProgramFolder(programs));
}

} // namespace
} // namespace vistrel
