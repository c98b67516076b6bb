// The autostart entry as the desktop reads it: GLib launches it, and the program it starts
// (a stand-in for the editor that records the road its command line chooses) must get the
// show's name back whole.
#include "editor/wallpaper_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/desktop_entry.h"
#include "platform/program_runner.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wait_until.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The text expected when the entry was written; the one below is expected when it could not be.
const std::string Saved = "Das automatische Wechseln der Hintergrundbilder wurde im "
                          "Autostartordner eingerichtet.\n\nZum Deaktivieren dieser "
                          "Einstellung, löschen Sie einfach den Eintrag aus dem Autostartordner.";
const std::string Failed = "Beim Einrichten des automatischen Hintergrundbildwechsels im "
                           "Autostartordner trat ein Fehler auf!";

// Points the configuration and data folders into a temporary directory, so the entries stay out of
// the user's own autostart folder, and places a recording program there for the entry to start.
class Autostart : public ::testing::Test {
protected:
    Autostart()
        : config_("XDG_CONFIG_HOME", dir_.file("config").c_str()),
          data_("XDG_DATA_HOME", dir_.file("data").c_str()),
          record_("VISTREL_ROAD_RECORD", nullptr) {
        program_ = dir_.file("bin/Vistrel");
        fs::create_directories(dir_.file("bin"));
        // The macro holds the recorder's path. The copy is made executable below, as the entry has
        // to launch it.
        fs::copy_file(VISTREL_RECORD_ROAD, program_);
        ::chmod(program_.c_str(), 0755);
    }

    std::string Entry() const { return dir_.file("config/autostart/" + AutostartEntryName); }

    // The entry launched as the desktop does at login; the road its program recorded.
    std::string Launched(const std::string& record) {
        // The launched program inherits the variable through gio, so it has to be set before the
        // launch.
        const testing::ScopedEnv recordTo("VISTREL_ROAD_RECORD", record.c_str());
        // A failed launch does not end the test here; the text returned below then shows up in the
        // caller's comparison.
        EXPECT_TRUE(RunProgram({"gio", "launch", Entry()}, 60s).Succeeded());
        // gio does not wait for the program it starts.
        return testing::WaitUntil([&] { return fs::exists(record); }, 60s)
                   ? testing::ReadFileBytes(record)
                   : "(nichts gestartet)";
    }

    // Declared first, because the variables below take their paths from it and are restored before
    // it goes.
    testing::TempDir dir_;
    testing::ScopedEnv config_, data_, record_;
    testing::RecordingMessages messages_;
    std::string program_;
};

// Each name holds something that quoting or expansion could alter on its way through the entry:
// blanks, quotes, percent and dollar signs, backslashes, characters beyond ASCII, a tab, or great
// length.
TEST_F(Autostart, EveryShowNameComesBackThroughTheCommandLine) {
    if (FindProgram("gio").empty()) {
        GTEST_SKIP() << "gio is not installed (scripts/install-deps)";
    }
    // Each folder name stays below the usual limit of 255 bytes, while the whole path reaches 412
    // characters.
    const std::string longFolder(200, 'l');
    const std::string names[] = {
        "/Shows/Urlaub 2000.vsq",
        "/Shows/Oma's 'Sommer'.vsq",
        "/Shows/zwei  Blanks.vsq",
        "/Shows/\"Zitat\".vsq",
        "/Shows/100% $HOME ${x} `y` ;|&<>*?#~.vsq",
        "/Shows/back\\slash\\\\.vsq",
        "/Shows/Größe – 日本.vsq",
        "/Shows/\tTab.vsq",
        "/" + longFolder + "/" + longFolder + "/Schau.vsq",
    };
    // Numbers the record files road0, road1 and so on. With a shared name, the wait in Launched
    // would find the previous record at once.
    int n = 0;
    for (const std::string& name : names) {
        // Emptied for each name, so that the count of one below belongs to this call.
        messages_.shown.clear();
        SetUpAutomaticWallpaper(name, false, program_);
        ASSERT_EQ(messages_.shown.size(), 1u) << name;
        EXPECT_EQ(messages_.shown[0].text, Saved) << name;
        // The fixed keys are compared as text; the command line is tested by launching it, which
        // proves the quoting whatever form it takes.
        const auto keys = ReadDesktopEntry(testing::ReadFileBytes(Entry()));
        ASSERT_TRUE(keys) << name;
        EXPECT_EQ(keys->at("Type"), "Application");
        EXPECT_EQ(keys->at("Name"), "Vistrel - Hintergrundbild wechseln");
        EXPECT_EQ(keys->at("Comment"), "Vistrel");
        // The record holds the chosen road and the show's name on a line each, for example
        // "Wallpaper" and then "/Shows/Urlaub 2000.vsq".
        EXPECT_EQ(Launched(dir_.file("road" + std::to_string(n++))), "Wallpaper\n" + name + "\n")
            << name;
    }
}

TEST_F(Autostart, NothingIsWrittenForAnUntitledShowOrANameNoEntryCanCarry) {
    // The flag marks the show as untitled; it gets its own message, and not even the autostart
    // folder appears.
    SetUpAutomaticWallpaper("Unbenannt.vsq", true, program_);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "Sie müssen die aktuelle Vistrel erst abspeichern!");
    EXPECT_FALSE(fs::exists(dir_.file("config/autostart")));

    // A control character, two bytes that are not valid UTF-8, and the delete character. The dot
    // or the next backslash ends each hex escape, so no further letters are drawn into it.
    for (const std::string name : {"/Shows/\x01.vsq", "/Shows/\xff\xfe.vsq", "/Shows/a\x7f.vsq"}) {
        messages_.shown.clear();
        SetUpAutomaticWallpaper(name, false, program_);
        ASSERT_EQ(messages_.shown.size(), 1u);
        EXPECT_EQ(messages_.shown[0].text, Failed);
        EXPECT_FALSE(fs::exists(Entry()));
    }

    // No folder can be made for the entry.
    const testing::ScopedEnv config("XDG_CONFIG_HOME", dir_.write("datei", "x").c_str());
    messages_.shown.clear();
    // The name is an ordinary one, so the failure comes from the configuration path, which is a
    // plain file and cannot contain a folder.
    SetUpAutomaticWallpaper("/Shows/a.vsq", false, program_);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, Failed);
}

} // namespace
} // namespace vistrel
