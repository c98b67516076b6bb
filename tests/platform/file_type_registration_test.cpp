#include "platform/file_type_registration.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/desktop_entry.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using Args = std::vector<ExecArgument>;

// Temporary XDG folders, and in PATH only stand-ins of the desktop's tools that note each
// call and make the cache the real tool would.
class Registration : public ::testing::Test {
protected:
    // The variables are set before a test body runs, and XDG_CURRENT_DESKTOP is unset so that the
    // desktop the tests run on has no say. The tools are written last, into the folder PATH
    // already names.
    Registration()
        : data_("XDG_DATA_HOME", dir_.file("data").c_str()),
          config_("XDG_CONFIG_HOME", dir_.file("config").c_str()),
          desktop_("XDG_CURRENT_DESKTOP", nullptr), path_("PATH", dir_.file("tools").c_str()) {
        Tool("update-mime-database", "mime.cache");
        Tool("update-desktop-database", "mimeinfo.cache");
    }

    // A tool without a cache (empty) only notes its call.
    void Tool(const std::string& name, const std::string& cache) {
        const std::string script =
            dir_.write("tools/" + name, "#!/bin/sh\nprintf '%s\\n' \"${0##*/} $*\" >> '" +
                                            dir_.file("tools.log") + "'\n" +
                                            (cache.empty() ? "" : ": > \"$1/" + cache + "\"\n"));
        ::chmod(script.c_str(), 0755);
    }
    std::string Data(const std::string& name) const { return dir_.file("data/" + name); }
    // A missing file reads as "", so a test can compare directly; where the difference from an
    // empty file matters it has to ask for existence itself.
    std::string Read(const std::string& fileName) const {
        return std::filesystem::exists(fileName) ? testing::ReadFileBytes(fileName) : "";
    }
    std::string ToolsLog() const { return Read(dir_.file("tools.log")); }
    // A file that is replaced by a new one gets another inode, so an equal number means it was not
    // replaced. A missing file gives 0.
    ino_t Inode(const std::string& fileName) const {
        struct stat st {};
        return ::stat(fileName.c_str(), &st) == 0 ? st.st_ino : 0;
    }

    // Must stay the first member: the variables below take their paths from it, and being
    // destroyed in reverse order they are restored before the folder goes.
    testing::TempDir dir_;
    testing::ScopedEnv data_, config_, desktop_, path_;
};

TEST_F(Registration, WritesTheTypesTheThreeLaunchersAndTheDefault) {
    // The space in the path makes the launchers quote the program; it has to come back below as
    // one argument.
    const std::string program = "/opt/My Shows/Vistrel";
    ASSERT_TRUE(RegisterFileTypes(program));

    const std::string xml = Read(Data(MimePackageFile));
    for (const char* part :
         {"type=\"application/x-vistrel\"", "<comment>Vistrel</comment>", "pattern=\"*.vsq\"",
          "value=\"QVSF\"", "offset=\"12\" value=\"0x501\"", "value=\"VLVT\"",
          "type=\"little16\" offset=\"4\" value=\"0x0102\"",
          "<icon name=\"application-x-vistrel\"/>", "type=\"application/x-vistrel-htmlpreset\"",
          "<comment>HTML-Einstellungen</comment>", "pattern=\"*.HTMLPreset\"",
          "offset=\"12\" value=\"0x401\"", "<icon name=\"application-x-vistrel-htmlpreset\"/>"}) {
        EXPECT_NE(xml.find(part), std::string::npos) << part;
    }

    struct Launcher {
        const std::string& file;
        std::string name;
        std::string switchText;
        bool hidden;
    };
    const Launcher launchers[] = {
        {OpenEntryFile, "Vistrel", "", false},
        {ShowEntryFile, "Vistrel starten", "-s", true},
        {BackgroundEntryFile, "Zufälliges Hintergrundbild", "-b", true},
    };
    for (const auto& launcher : launchers) {
        const auto keys = ReadDesktopEntry(Read(Data(launcher.file)));
        ASSERT_TRUE(keys) << launcher.file;
        EXPECT_EQ(keys->at("Type"), "Application");
        EXPECT_EQ(keys->at("Name"), launcher.name);
        // Reading Exec back undoes the quoting. The switch and %f form a single argument, so the
        // file name follows -s or -b directly and is not an argument of its own.
        EXPECT_EQ(ReadDesktopExec(keys->at("Exec")),
                  (Args{{program, ""}, {launcher.switchText, "%f"}}));
        EXPECT_EQ(keys->at("Icon"), "vistrel");
        EXPECT_EQ(keys->at("MimeType"), "application/x-vistrel;");
        // The visible launcher must not have the key at all, and at() throws for a missing key,
        // hence the count first.
        EXPECT_EQ(keys->count("NoDisplay") ? keys->at("NoDisplay") : "",
                  launcher.hidden ? "true" : "");
    }

    EXPECT_EQ(Read(dir_.file("config/mimeapps.list")),
              "[Default Applications]\napplication/x-vistrel=vistrel.desktop;\n");
    // The whole log is compared: each tool ran exactly once, the one for the types first, each
    // with its own folder.
    EXPECT_EQ(ToolsLog(), "update-mime-database " + Data("mime") + "\n" +
                              "update-desktop-database " + Data("applications") + "\n");
}

TEST_F(Registration, RewritesOnlyWhatChangedAndRunsOnlyTheToolsItNeeds) {
    ASSERT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel"));
    const std::string log = ToolsLog();
    const ino_t xml = Inode(Data(MimePackageFile));
    const ino_t open = Inode(Data(OpenEntryFile));

    // The same program again: no file is replaced and no tool is called.
    ASSERT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel"));
    EXPECT_EQ(Inode(Data(MimePackageFile)), xml);
    EXPECT_EQ(Inode(Data(OpenEntryFile)), open);
    EXPECT_EQ(ToolsLog(), log);

    // The program moved: the launchers follow it.
    ASSERT_TRUE(RegisterFileTypes("/usr/lib/vistrel/Vistrel"));
    EXPECT_EQ(Inode(Data(MimePackageFile)), xml);
    EXPECT_NE(Read(Data(OpenEntryFile)).find("Exec=/usr/lib/vistrel/Vistrel %f"),
              std::string::npos);
    // The type description does not contain the program's path, so only the launchers changed and
    // only their tool runs once more.
    EXPECT_EQ(ToolsLog(), log + "update-desktop-database " + Data("applications") + "\n");

    // Without the tools the files are still written.
    std::filesystem::remove_all(dir_.file("tools"));
    // With the data folder gone too, the files have to be written anew; otherwise those of the
    // earlier calls would satisfy the check.
    std::filesystem::remove_all(dir_.file("data"));
    EXPECT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel"));
    EXPECT_TRUE(std::filesystem::exists(Data(ShowEntryFile)));
}

TEST_F(Registration, TheIconsGoIntoTheUsersThemeWhoseCacheIsRenewedOnlyWhereThereIsOne) {
    Tool("gtk-update-icon-cache", "");
    const std::string theme = Data("icons/hicolor");
    std::vector<ThemeIcon> icons = {{"16x16/apps/vistrel.png", "eins"},
                                    {"48x48/mimetypes/application-x-vistrel.png", "zwei"}};
    ASSERT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel", icons));
    EXPECT_EQ(Read(theme + "/16x16/apps/vistrel.png"), "eins");
    EXPECT_EQ(Read(theme + "/48x48/mimetypes/application-x-vistrel.png"), "zwei");
    const std::string log = ToolsLog();
    // The tool is in PATH but the theme has no icon-theme.cache yet, so it must not be called.
    EXPECT_EQ(log.find("gtk-update-icon-cache"), std::string::npos);

    // A cache now exists, but the icons are the same as before: they are not replaced and the log
    // does not grow.
    dir_.write("data/icons/hicolor/icon-theme.cache", "");
    const ino_t kept = Inode(theme + "/16x16/apps/vistrel.png");
    ASSERT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel", icons));
    EXPECT_EQ(Inode(theme + "/16x16/apps/vistrel.png"), kept);
    EXPECT_EQ(ToolsLog(), log);

    icons[1].Contents = "drei";
    ASSERT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel", icons));
    EXPECT_EQ(Read(theme + "/48x48/mimetypes/application-x-vistrel.png"), "drei");
    // One changed icon is enough to renew the cache, once for the whole theme. Types and launchers
    // did not change, so their tools are not logged again.
    EXPECT_EQ(ToolsLog(),
              log + "gtk-update-icon-cache --quiet --ignore-theme-index " + theme + "\n");
}

TEST_F(Registration, NeverOverridesADefaultTheUserChose) {
    struct Case {
        const char* name;
        const char* desktop;
        std::string list;    // below the config folder, or "data/..." below the data folder
        std::string content; // in place before
        std::string after;   // config/mimeapps.list afterwards
    };
    const std::string ours = "application/x-vistrel=vistrel.desktop;\n";
    // In the first case the missing group is added at the end after a blank line; in the second
    // the entry goes to the end of the existing group, before the next one. In the last two the
    // choice stands in another list, so config/mimeapps.list is not made and reads as "".
    // "X-Cinnamon:GNOME" is a list of names, and the second one in lower case leads to
    // gnome-mimeapps.list.
    const Case cases[] = {
        {"other groups stay", nullptr, "mimeapps.list",
         "# mine\n[Added Associations]\nimage/png=gimp.desktop;\n",
         "# mine\n[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\n" +
             ours},
        {"other defaults stay", nullptr, "mimeapps.list",
         "[Default Applications]\ntext/plain=gedit.desktop\n[Removed Associations]\n",
         "[Default Applications]\ntext/plain=gedit.desktop\n" + ours + "[Removed Associations]\n"},
        {"the user's choice", nullptr, "mimeapps.list",
         "[Default Applications]\napplication/x-vistrel=other.desktop\n",
         "[Default Applications]\napplication/x-vistrel=other.desktop\n"},
        {"the desktop's list", "X-Cinnamon:GNOME", "gnome-mimeapps.list",
         "[Default Applications]\napplication/x-vistrel=other.desktop;\n", ""},
        {"the older list", nullptr, "data/applications/mimeapps.list",
         "[Default Applications]\napplication/x-vistrel=other.desktop;\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders go, since a list left by the case before would count as a choice of the
        // user.
        std::filesystem::remove_all(dir_.file("config"));
        std::filesystem::remove_all(dir_.file("data"));
        const testing::ScopedEnv desktop("XDG_CURRENT_DESKTOP", c.desktop);
        dir_.write(c.list.starts_with("data/") ? c.list : "config/" + c.list, c.content);
        EXPECT_TRUE(RegisterFileTypes("/opt/vistrel/Vistrel"));
        EXPECT_EQ(Read(dir_.file("config/mimeapps.list")), c.after);
    }
}

TEST_F(Registration, APartThatFailsLeavesTheOthersDone) {
    // The data folder lies below a regular file.
    dir_.write("file", "x");
    {
        // Replaces the data folder of the test class within this block only. No folder can be made
        // below a regular file, so types and launchers fail, yet the default is still written to
        // the config folder.
        const testing::ScopedEnv data("XDG_DATA_HOME", dir_.file("file/data").c_str());
        EXPECT_FALSE(RegisterFileTypes("/opt/vistrel/Vistrel"));
        EXPECT_NE(Read(dir_.file("config/mimeapps.list")), "");
    }
    // A program name no launcher can hold: the types are still written.
    EXPECT_FALSE(RegisterFileTypes("/opt/vistrel/\x01Vistrel"));
    // The control character is refused for the launchers alone: the result is false and no
    // launcher is there, but the type description is.
    EXPECT_NE(Read(Data(MimePackageFile)), "");
    EXPECT_FALSE(std::filesystem::exists(Data(OpenEntryFile)));
    // The path has to be absolute; a relative one is reported as a failure.
    EXPECT_FALSE(RegisterFileTypes("relative/Vistrel"));
}

} // namespace
} // namespace vistrel
