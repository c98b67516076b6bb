/*
 * Checks what the editor loads at its start and writes when it closes: tip values, program
 * settings, the player's settings file, file types and icons. The fixture redirects the XDG
 * folders, PATH and AppDir into one temporary folder and resets the global settings around each
 * test, so the tests read the resulting files directly. ReplacementWatch adds a count of how often
 * a file was replaced, which the file's contents cannot show.
 */
#include "editor/close_settings.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <utility>
#include <vector>

#include "engine/settings/player_settings_location.h"
#include "engine/settings/settings.h"
#include "platform/desktop_entry.h"
#include "platform/file_type_registration.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

// Counts, by name, the files that are renamed into a folder (each replacement of a file
// through a temporary one) while the watch lives. The kernel merges an event into the one
// before it when both are alike, so the renames out of the temporary names are watched too.
class ReplacementWatch {
public:
    // Non-blocking, so that the read in Counts() ends with an error once the queue is empty
    // instead of waiting for another event.
    explicit ReplacementWatch(const std::string& folder)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The folder must already exist, otherwise no watch is set and the expectation fails.
        EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0) << folder;
    }
    ~ReplacementWatch() { close(fd_); }
    // The descriptor has one owner; a copy would close it a second time.
    ReplacementWatch(const ReplacementWatch&) = delete;
    ReplacementWatch& operator=(const ReplacementWatch&) = delete;

    // Reading drains the queue, so each call returns only the renames since the previous one, even
    // though the method is const.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        // The events are read in place through a cast, so the buffer needs their alignment.
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // The events for names moved away only keep equal arrivals from being merged; they
                // are not counted.
                if ((event->mask & IN_MOVED_TO) != 0) {
                    ++counts[event->name];
                }
                // Events vary in size: len is the space the name takes after the fixed part,
                // including its padding.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int fd_;
};

// Temporary XDG folders and AppDir; no desktop tools on PATH.
class CloseSettings : public ::testing::Test {
protected:
    CloseSettings()
        : config_("XDG_CONFIG_HOME", dir_.file("config").c_str()),
          data_("XDG_DATA_HOME", dir_.file("data").c_str()),
          path_("PATH", dir_.file("no-tools").c_str()), savedAppDir_(AppDir) {
        std::filesystem::create_directories(dir_.file("app"));
        AppDir = dir_.file("app") + "/";
        // The settings are globals, so they are reset here and again in the destructor; otherwise
        // one test's LogoPause or ConfirmExit would reach the next.
        RestoreDefaultSettings();
    }
    ~CloseSettings() override {
        AppDir = savedAppDir_;
        RestoreDefaultSettings();
    }

    std::string Store() const { return dir_.file("config/Velm-Software/Vistrel/2.0.reg"); }
    // A missing file reads as empty, so a file that was not written shows up as a failed
    // comparison.
    std::string Read(const std::string& fileName) const {
        return std::filesystem::exists(fileName) ? testing::ReadFileBytes(fileName) : "";
    }

    // Declared first because the variables below are built from its paths; it is also destroyed
    // last, after they have been restored.
    testing::TempDir dir_;
    testing::ScopedEnv config_, data_, path_;
    std::string savedAppDir_;
};

TEST_F(CloseSettings, LoadTipSettingsReadsEachValueOnItsOwnThenTheProgramSettings) {
    struct Case {
        std::string store;
        bool showTip;
        int32_t tipNr;
    };
    // A value of the wrong type falls back to its own default without affecting the other: "nein"
    // leaves showTip true while TipNr is still read as 3.
    const Case cases[] = {
        {"", true, 0},
        {"\"ShowTips\"=dword:00000000\n\"TipNr\"=dword:00000007\n", false, 7},
        {"\"ShowTips\"=\"nein\"\n\"TipNr\"=dword:00000003\n", true, 3},
        {"\"ShowTips\"=dword:00000000\n\"TipNr\"=\"drei\"\n", false, 0},
    };
    for (const auto& c : cases) {
        dir_.write("config/Velm-Software/Vistrel/2.0.reg",
                   c.store + "\"ConfirmExit\"=dword:00000000\n");
        // Set against the stored 0, so that false afterwards proves the program settings were
        // loaded too, whatever became of the tip values.
        ConfirmExit = true;
        // Both variables start with values no case expects, so one left untouched is noticed.
        bool showTip = !c.showTip;
        int32_t tipNr = -1;
        LoadTipSettings(showTip, tipNr);
        EXPECT_EQ(showTip, c.showTip) << c.store;
        EXPECT_EQ(tipNr, c.tipNr) << c.store;
        EXPECT_FALSE(ConfirmExit) << c.store;
    }
}

TEST_F(CloseSettings, SaveSettingsOnCloseWritesTipsSettingsTypesAndThePlayersFile) {
    LogoPause = 1234;
    SaveSettingsOnClose(false, 4, "/opt/vistrel/Vistrel");
    const std::string store = Read(Store());
    EXPECT_NE(store.find("\"ShowTips\"=dword:00000000"), std::string::npos);
    EXPECT_NE(store.find("\"TipNr\"=dword:00000004"), std::string::npos);
    // 1234 is 0x4d2; the store holds it as eight hexadecimal digits, the player's file in decimal.
    EXPECT_NE(store.find("\"LogoPause\"=dword:000004d2"), std::string::npos);
    EXPECT_NE(Read(dir_.file("app/VistrelPlayer.ini")).find("LogoPause=1234"), std::string::npos);
    EXPECT_NE(Read(dir_.file("data/" + OpenEntryFile)).find("Exec=/opt/vistrel/Vistrel %f"),
              std::string::npos);
}

TEST_F(CloseSettings, AnInstalledSystemKeepsThePlayersFileInTheConfigurationFolder) {
    // An empty marker is enough. It is also the one entry the program folder may contain at the
    // end.
    dir_.write("app/" + InstalledSystemMarker, "");
    LogoPause = 1234;
    SaveSettingsOnClose(false, 4, "/usr/lib/vistrel/Vistrel");
    EXPECT_NE(
        Read(dir_.file("config/Velm-Software/Vistrel/VistrelPlayer.ini")).find("LogoPause=1234"),
        std::string::npos);
    // Nothing written into the program folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.file("app")),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(CloseSettings, TheIconsGoWhereTheTypesAndLaunchersNameThem) {
    SaveSettingsOnClose(true, 0, "/opt/vistrel/Vistrel");
    std::vector<std::pair<std::string, std::string>> icons; // context, name
    const std::string xml = Read(dir_.file("data/" + MimePackageFile));
    const std::regex mimeIcon("<icon name=\"([^\"]+)\"/>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), mimeIcon);
         it != std::sregex_iterator(); ++it) {
        icons.emplace_back("mimetypes", (*it)[1]);
    }
    for (const std::string& entry : {OpenEntryFile, ShowEntryFile, BackgroundEntryFile}) {
        const auto keys = ReadDesktopEntry(Read(dir_.file("data/" + entry)));
        // Stops the test before at() could throw on a launcher without an icon.
        ASSERT_TRUE(keys && keys->count("Icon")) << entry;
        icons.emplace_back("apps", keys->at("Icon"));
    }
    // Two icons come from the MIME package and three from the launchers; the exact count also
    // catches a pattern that matches nothing, which would leave the loop below with less to check.
    ASSERT_EQ(icons.size(), 5u);
    for (const auto& [context, name] : icons) {
        for (const char* size : {"16x16", "32x32", "48x48", "256x256"}) {
            const std::string file =
                dir_.file("data/icons/hicolor/") + size + "/" + context + "/" + name + ".png";
            // These are the first six bytes of the PNG signature, so an empty or missing file
            // fails as well.
            EXPECT_TRUE(Read(file).starts_with("\x89PNG\r\n")) << file;
        }
    }
}

// Each replacement of a file syncs it to the disk: one per file, not one per value.
TEST_F(CloseSettings, ClosingWritesTheStoreAndThePlayersFileOnceEach) {
    bool showTip = true;
    int32_t tipNr = 0;
    LoadTipSettings(showTip, tipNr); // as the editor starts: the store exists
    // The watches start after loading, so only the renames made by closing are counted.
    const ReplacementWatch store(dir_.file("config/Velm-Software/Vistrel"));
    const ReplacementWatch app(dir_.file("app"));
    // The second round changes only the tip number, from 4 to 5, yet both files are again replaced
    // exactly once.
    for (int round = 0; round < 2; ++round) {
        SaveSettingsOnClose(false, 4 + round, "/opt/vistrel/Vistrel");
        EXPECT_EQ(store.Counts(), (std::map<std::string, int>{{"2.0.reg", 1}})) << round;
        EXPECT_EQ(app.Counts(), (std::map<std::string, int>{{"VistrelPlayer.ini", 1}})) << round;
    }
}

TEST_F(CloseSettings, APartThatFailsIsPassedOverAndTheRestStillRuns) {
    // A regular file stands where a folder would be needed, so nothing can be created below it,
    // whatever the user's permissions.
    dir_.write("file", "x");
    {
        // No settings store and no mimeapps.list can be written.
        const testing::ScopedEnv config("XDG_CONFIG_HOME", dir_.file("file/config").c_str());
        SaveSettingsOnClose(true, 0, "/opt/vistrel/Vistrel");
        EXPECT_NE(Read(dir_.file("app/VistrelPlayer.ini")), "");
        EXPECT_NE(Read(dir_.file("data/" + ShowEntryFile)), "");
    }
    // No player's file and no file types.
    AppDir = dir_.file("file") + "/";
    const testing::ScopedEnv data("XDG_DATA_HOME", dir_.file("file/data").c_str());
    SaveSettingsOnClose(true, 9, "/opt/vistrel/Vistrel");
    // The inner block has ended, so XDG_CONFIG_HOME is the fixture's again and Store() names the
    // file just written; the 9 shows that it comes from this second call.
    EXPECT_NE(Read(Store()).find("\"TipNr\"=dword:00000009"), std::string::npos);
}

} // namespace
} // namespace vistrel
