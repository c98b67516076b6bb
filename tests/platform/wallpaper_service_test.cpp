/*
 * Checks three things: which desktop a list of names stands for, how paths are encoded for the
 * tools, and which tool runs a wallpaper change causes. The first two are plain function calls.
 * The last runs against shell scripts on a PATH that holds nothing else, and the scripts write
 * down the arguments they get. A test writes its fakes first, then sets a wallpaper, then looks at
 * the result and often at the record. Each set removes the old record, so a record covers one
 * change only.
 */
#include "platform/wallpaper_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/current_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// The list is split at colons and searched from the left. In "ubuntu:GNOME" the unknown first
// entry is passed over, while "kde:GNOME" stops at Kde and never gets to GNOME. Entries match as a
// whole, so "GNOMEX:" is Other, and empty entries as in "::xfce" do not end the search.
TEST(WallpaperDesktopOf, TheFirstKnownEntryOfTheListInAnyCase) {
    struct Case {
        const char* current;
        WallpaperDesktop desktop;
    };
    const Case cases[] = {
        {"GNOME", WallpaperDesktop::Gnome},
        {"ubuntu:GNOME", WallpaperDesktop::Gnome},
        {"Unity", WallpaperDesktop::Gnome},
        {"Budgie:GNOME", WallpaperDesktop::Gnome},
        {"gnome-flashback:GNOME", WallpaperDesktop::Gnome},
        {"X-Cinnamon", WallpaperDesktop::Cinnamon},
        {"mate", WallpaperDesktop::Mate},
        {"XFCE", WallpaperDesktop::Xfce},
        {"KDE", WallpaperDesktop::Kde},
        {"kde:GNOME", WallpaperDesktop::Kde},
        {"", WallpaperDesktop::Other},
        {"LXQt", WallpaperDesktop::Other},
        {"GNOMEX:", WallpaperDesktop::Other},
        {"::xfce", WallpaperDesktop::Xfce},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WallpaperDesktopOf(c.current), c.desktop) << c.current;
    }
}

TEST(FileURI, PercentEncodesAllButUnreservedAndSlashes) {
    EXPECT_EQ(FileURI("/home/anna/Vistrel - Hintergrundbild.bmp"),
              "file:///home/anna/Vistrel%20-%20Hintergrundbild.bmp");
    // The input holds ' " % $ ; and one backslash, each of which becomes a percent sign with two
    // upper-case hex digits. The marks ~ _ . - are unreserved and stay.
    EXPECT_EQ(FileURI("/a'b\"c%d$e;f\\g~h_i.j-k"), "file:///a%27b%22c%25d%24e%3Bf%5Cg~h_i.j-k");
    // Encoding goes byte by byte: ä is the two UTF-8 bytes C3 A4 and so gives two escapes. The
    // line feed keeps its leading zero, %0A.
    EXPECT_EQ(FileURI("/Bilder/Käse\n"), "file:///Bilder/K%C3%A4se%0A");
}

TEST(GVariantString, QuotesAndEscapes) {
    EXPECT_EQ(GVariantString("file:///a%20b"), "'file:///a%20b'");
    // Without the C++ escapes, /it's\x becomes '/it\'s\\x': the quote and the backslash each get a
    // backslash in front.
    EXPECT_EQ(GVariantString("/it's\\x"), "'/it\\'s\\\\x'");
    EXPECT_EQ(GVariantString("a\nb\x7f"), "'a\\u000ab\\u007f'");
    EXPECT_EQ(GVariantString("Käse"), "'Käse'");
}

// Fake desktop tools, alone on PATH: each appends its name and arguments (one per line) to a
// record file with shell built-ins and exits as told; xfconf-query's list names two
// monitors' pictures.
class FakeTools : public ::testing::Test {
protected:
    FakeTools()
        // Only the fakes: the real tools must never be reached.
        : path_("PATH", dir_.file("bin").c_str()),
          record_("WALLPAPER_RECORD", dir_.file("record").c_str()),
          desktop_("XDG_CURRENT_DESKTOP", nullptr) {}

    // The extra shell text stands between the recording and the final exit, so a run is recorded
    // even when extra ends the script early. It must end with a newline, or the exit would join
    // its last line. A run of "gsettings set a" adds the lines ">gsettings", "set" and "a".
    // Writing a name again replaces the earlier fake.
    void Fake(const std::string& name, int exitCode, const std::string& extra = "") {
        const std::string file =
            dir_.write("bin/" + name, "#!/bin/sh\n"
                                      "{ echo '>" +
                                          name +
                                          "'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } "
                                          ">> \"$WALLPAPER_RECORD\"\n" +
                                          extra + "exit " + std::to_string(exitCode) + "\n");
        ::chmod(file.c_str(), 0755);
    }

    // No record file means that no tool ran since the last Set, which reads as an empty string.
    std::string Record() const {
        return std::filesystem::exists(dir_.file("record"))
                   ? testing::ReadFileBytes(dir_.file("record"))
                   : "";
    }

    // A null desktop stands for an unset variable, which is a different case from an empty one.
    bool Set(const char* desktop, const std::string& file, bool saveChange = true,
             std::chrono::milliseconds limit = DesktopWallpaperService::DefaultTimeout) {
        std::filesystem::remove(dir_.file("record"));
        const testing::ScopedEnv current("XDG_CURRENT_DESKTOP", desktop);
        return DesktopWallpaperService(limit).SetWallpaper(file, saveChange);
    }

    // Must stay the first member: the initializers of path_ and record_ ask it for file names, and
    // members are built in the order of declaration.
    testing::TempDir dir_;
    testing::ScopedEnv path_, record_, desktop_;
};

// Shell text for Fake's extra. The image-style line between the two last-image lines is there to
// be passed over. The doubled backslashes leave \n for the shell's printf to turn into line ends.
constexpr const char* XfceList = "printf '/backdrop/screen0/monitor0/workspace0/last-image\\n"
                                 "/backdrop/screen0/monitor0/workspace0/image-style\\n"
                                 "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\\n'\n";

TEST_F(FakeTools, EachDesktopGetsThePictureThroughItsOwnTool) {
    Fake("gsettings", 0);
    Fake("xfconf-query", 0, XfceList);
    Fake("plasma-apply-wallpaperimage", 0);
    Fake("feh", 0);
    const std::string file = "/home/anna/Bilder/Vistrel - Hintergrundbild.bmp";
    const std::string uri = "'file:///home/anna/Bilder/Vistrel%20-%20Hintergrundbild.bmp'";
    // Two runs with the same address, the light picture first and then the dark one.
    const std::string gnome =
        ">gsettings\nset\norg.gnome.desktop.background\npicture-uri\n" + uri +
        "\n>gsettings\nset\norg.gnome.desktop.background\npicture-uri-dark\n" + uri + "\n";
    const std::string cinnamon =
        ">gsettings\nset\norg.cinnamon.desktop.background\npicture-uri\n" + uri + "\n";
    // Here the tool gets the plain path in GVariant quotes, not a file address.
    const std::string mate =
        ">gsettings\nset\norg.mate.background\npicture-filename\n'" + file + "'\n";
    // One run lists the properties, then one run for each last-image property sets it. The path
    // goes in without quotes, as it is an argument of its own.
    const std::string xfce =
        ">xfconf-query\n-c\nxfce4-desktop\n-l\n"
        ">xfconf-query\n-c\nxfce4-desktop\n-p\n/backdrop/screen0/monitor0/workspace0/last-image\n"
        "-s\n" +
        file +
        "\n>xfconf-query\n-c\nxfce4-desktop\n-p\n"
        "/backdrop/screen0/monitorHDMI-1/workspace0/last-image\n-s\n" +
        file + "\n";
    const std::string kde = ">plasma-apply-wallpaperimage\n" + file + "\n";
    struct Case {
        const char* desktop;
        bool saveChange;
        std::string record;
        bool keepsEveryChange; // whatever saveChange says: no session-only road to take
    };
    // Only the feh rows differ by saveChange: false puts --no-fehbg before --bg-max. The null row
    // tests an unset variable, the LXDE row one that is set but unknown.
    const Case cases[] = {
        {"GNOME", true, gnome, true},
        {"GNOME", false, gnome, true},
        {"X-Cinnamon", true, cinnamon, true},
        {"X-Cinnamon", false, cinnamon, true},
        {"MATE", true, mate, true},
        {"MATE", false, mate, true},
        {"XFCE", true, xfce, true},
        {"XFCE", false, xfce, true},
        {"KDE", true, kde, true},
        {"KDE", false, kde, true},
        {nullptr, true, ">feh\n--bg-max\n" + file + "\n", false},
        {"LXDE", false, ">feh\n--no-fehbg\n--bg-max\n" + file + "\n", false},
    };
    for (const auto& c : cases) {
        const std::string shown =
            std::string(c.desktop ? c.desktop : "(unset)") + (c.saveChange ? " saved" : "");
        EXPECT_TRUE(Set(c.desktop, file, c.saveChange)) << shown;
        EXPECT_EQ(Record(), c.record) << shown;
        EXPECT_EQ(KeepsEveryWallpaperChange(WallpaperDesktopOf(c.desktop ? c.desktop : "")),
                  c.keepsEveryChange)
            << shown;
    }
}

TEST_F(FakeTools, OnlyAnAcceptedChangeCounts) {
    const std::string file = "/tmp/w.bmp";
    // Missing tools.
    for (const char* desktop : {"GNOME", "MATE", "XFCE", "KDE", ""}) {
        // No fake has been written yet, so PATH offers no tool at all.
        EXPECT_FALSE(Set(desktop, file)) << desktop;
    }
    Fake("gsettings", 1);
    EXPECT_FALSE(Set("GNOME", file));
    // The record ends after the first run: once picture-uri is refused, the dark key is not tried.
    EXPECT_EQ(Record(), ">gsettings\nset\norg.gnome.desktop.background\npicture-uri\n"
                        "'file:///tmp/w.bmp'\n");
    // The dark picture is only known to some desktops.
    Fake("gsettings", 0, "[ \"$3\" = picture-uri-dark ] && exit 1\n");
    // The third argument is the key. For picture-uri the script's test is false and it goes on to
    // exit 0; for picture-uri-dark it exits with 1, and the change still counts.
    EXPECT_TRUE(Set("GNOME", file));
    Fake("plasma-apply-wallpaperimage", 3);
    EXPECT_FALSE(Set("KDE", file));
    // With exec the sleep takes the place of the shell, so the process that overruns the 500 ms is
    // the tool itself and no child of it. The full path is needed because PATH holds only the
    // fakes.
    Fake("feh", 0, "exec /bin/sleep 60\n");
    EXPECT_FALSE(Set(nullptr, file, true, 500ms));
    // No picture property, or one refused.
    Fake("xfconf-query", 0);
    EXPECT_FALSE(Set("XFCE", file));
    // The third argument is -l when listing and -p when setting, so the list succeeds and each set
    // is refused.
    Fake("xfconf-query", 0, std::string(XfceList) + "[ \"$3\" = -p ] && exit 1\n");
    EXPECT_FALSE(Set("XFCE", file));
}

TEST_F(FakeTools, NamesReachTheToolsAsTheyAreWithoutAShell) {
    Fake("gsettings", 0);
    Fake("feh", 0);
    // A shell that ran the touch commands in the name would leave x and y in the current folder.
    // Making that dir_ puts them where the last two checks look.
    const testing::CurrentFolder inDir(dir_.path());
    const std::string file = dir_.file("Oma's  Bilder $(touch x); `touch y`.bmp");
    EXPECT_TRUE(Set("MATE", file));
    // Only the apostrophe changes, for the GVariant quotes; the double blank, $( ) and backticks
    // arrive untouched. feh below gets the name with no change at all.
    EXPECT_EQ(Record(), ">gsettings\nset\norg.mate.background\npicture-filename\n'" +
                            dir_.file("Oma\\'s  Bilder $(touch x); `touch y`.bmp") + "'\n");
    EXPECT_TRUE(Set(nullptr, file));
    EXPECT_EQ(Record(), ">feh\n--bg-max\n" + file + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.file("x")));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("y")));
}

TEST(Wallpaper, WithoutAServiceNothingIsSet) {
    EXPECT_FALSE(Wallpaper().SetWallpaper("/tmp/w.bmp", true));
}

} // namespace
} // namespace vistrel
