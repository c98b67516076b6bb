/*
 * Checks how the player's ini file is read into the global settings. Each case resets the globals,
 * reads a file or a missing one, and compares a snapshot of all six values, so a key that wrongly
 * changes another setting is noticed too.
 */
#include "player/player_settings.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

struct Settings {
    bool smooth, hide, error;
    int32_t logo;
    bool choose, noInfo;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The order must match the fields of Settings. Two swapped flags would still compile, because they
// are all bool.
Settings Current() {
    return {SmoothScale, HideMouseCursor,           ShowErrorInShow,
            LogoPause,   ChooseNewVistrelAfterExit, DontShowInfoBtn};
}

// Lets a failed comparison print the values in readable form.
std::ostream& operator<<(std::ostream& o, const Settings& s) {
    return o << s.smooth << s.hide << s.error << " " << s.logo << " " << s.choose << s.noInfo;
}

TEST(ReadPlayerSettings, TakesWhatTheFileSaysAndKeepsTheRest) {
    const Settings defaults{true, false, false, 5000, false, false};
    struct Case {
        const char* name;
        const char* content; // nullptr: no file
        Settings expected;
    };
    const Case cases[] = {
        {"missing file", nullptr, defaults},
        {"all set",
         "[Player]\nSmoothScale=0\nHideMouseCursor=1\nShowErrorInShow=1\nLogoPause=0\n"
         "ChooseNewVistrelAfterExit=1\nDontShowInfoBtn=1\n",
         {false, true, true, 0, true, true}},
        {"any other number is true",
         "[Player]\nHideMouseCursor=7\nLogoPause=2000\n",
         {true, true, false, 2000, false, false}},
        {"no numbers keep the defaults",
         "[Player]\nSmoothScale=ja\nLogoPause=viel\nHideMouseCursor=\n", defaults},
        {"CR LF lines and key case",
         "[player]\r\nsmoothscale=0\r\nLOGOPAUSE=-1\r\n",
         {false, false, false, -1, false, false}},
        {"other sections do not count",
         "[Editor]\nSmoothScale=0\n[Player]\nDontShowInfoBtn=1\n",
         {true, false, false, 5000, false, true}},
    };
    for (const auto& c : cases) {
        RestoreDefaultSettings();
        testing::TempDir dir;
        const std::string name =
            c.content ? dir.write("VistrelPlayer.ini", c.content) : dir.file("VistrelPlayer.ini");
        ReadPlayerSettings(name);
        EXPECT_EQ(Current(), c.expected) << c.name;
    }
    // Leaves the defaults behind for other tests in the same process, since the last case has
    // changed DontShowInfoBtn.
    RestoreDefaultSettings();
}

} // namespace
} // namespace vistrel
