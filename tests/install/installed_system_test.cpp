// The build installed with DESTDIR into a folder of root's, its programs run under Xvfb by
// a user of no privilege (a uid of the test's own, without an account): the editor's
// dialogs start in the user's pictures and documents folders, a setting changed in its
// options reaches the installed player through the user's configuration folder, the icons
// its file types name are in the user's data folder after its first close, and nothing
// is written into the program folder. Only root can install so and change users: the test
// skips for anyone else.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/document/document.h"
#include "engine/settings/player_settings_file.h"
#include "engine/settings/player_settings_location.h"
#include "platform/desktop_entry.h"
#include "platform/file_type_registration.h"
#include "player/demo/picture_files.h"
#include "tests/support/child_process.h"
#include "tests/support/show_watch.h"
#include "tests/support/solid_bitmap.h"
#include "tests/support/temp_dir.h"
#include "tests/support/user_folders.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_server.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto Deadline = 30s;
const TColor Left = RGBColor(220, 20, 20);
const TColor Right = RGBColor(20, 20, 220);

// A uid and gid that no account and no group has.
uid_t FreeId() {
    for (uid_t id = 61000; id < 65000; ++id) {
        if (getpwuid(id) == nullptr && getgrgid(static_cast<gid_t>(id)) == nullptr) {
            return id;
        }
    }
    throw std::runtime_error("no free uid");
}

// Everything below the folder, and the folder, handed to the user.
void GiveTo(const fs::path& folder, uid_t id) {
    ASSERT_EQ(::lchown(folder.c_str(), id, static_cast<gid_t>(id)), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), id, static_cast<gid_t>(id)), 0) << entry.path();
    }
}

// Owned by root and writable by no one else.
bool RootsOnly(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_uid == 0 && (st.st_mode & 022) == 0;
}

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

std::string Read(const std::string& fileName) {
    return fs::exists(fileName) ? ReadFileBytes(fileName) : "";
}

class InstalledSystem : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "installing into a folder of root's and changing users needs root";
        }
        user_ = FreeId();
        fs::permissions(root_.path(), fs::perms(0755));
        const ProgramRun install =
            RunProgram({VISTREL_CMAKE, "--install", VISTREL_BUILD_DIR, "--prefix", "/usr/local"},
                       EnvironmentWith({{"DESTDIR", root_.file("dest")}}), 120s);
        ASSERT_EQ(install.ExitCode, 0) << install.Output << install.Errors;
        prefix_ = root_.file("dest/usr/local");
        programs_ = prefix_ + "/lib/vistrel";

        // The user's home: a pictures and a documents folder that user-dirs.dirs names, the
        // editor's settings without a logo to wait for, a picture and a show.
        const ScopedEnv config("XDG_CONFIG_HOME", home_.file(".config").c_str());
        const UserFolders folders(home_.path());
        pictures_ = folders.Pictures();
        documents_ = folders.Documents();
        home_.write(".config/Velm-Software/Vistrel/2.0.reg", "\"LogoPause\"=dword:00000001\n"
                                                             "\"ShowTips\"=dword:00000000\n"
                                                             "\"ConfirmExit\"=dword:00000000\n");
        // Two columns: a smooth stretch blends them, a plain one keeps a sharp edge.
        TBitmap edge = SolidBitmap(2, 2, Left);
        edge.Canvas().Brush.Color = Right;
        edge.Canvas().FillRect(Rect(1, 0, 2, 2));
        SavePictureFile(edge, pictures_ + "kante.bmp");
        TVistrel show;
        show.Pause = 60000;
        show.UseBlendings = false;
        show.StartFullScreen = true;
        show.ShowNavigationBar = false;
        ASSERT_TRUE(show.SaveToFile(documents_ + "Schau.vsq"));
        fs::create_directories(home_.file(".run"));
        fs::permissions(home_.file(".run"), fs::perms(0700));
        GiveTo(home_.path(), user_);
    }

    // The installed program (through its link in bin/) as the user, with a desktop's
    // environment of the user's own: the XDG folders at their defaults below home.
    std::unique_ptr<ChildProcess> StartAsUser(const std::string& program,
                                              const std::vector<std::string>& arguments) {
        std::vector<std::string> command = {"setpriv",
                                            "--reuid=" + std::to_string(user_),
                                            "--regid=" + std::to_string(user_),
                                            "--clear-groups",
                                            "--",
                                            prefix_ + "/bin/" + program};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::make_unique<ChildProcess>(
            command, EnvironmentOnDisplay(x_.Display(), {{"HOME", home_.path().string()},
                                                         {"USER", ""},
                                                         {"LOGNAME", ""},
                                                         {"XDG_CONFIG_HOME", ""},
                                                         {"XDG_DATA_HOME", ""},
                                                         {"XDG_CACHE_HOME", ""},
                                                         {"XDG_PICTURES_DIR", ""},
                                                         {"XDG_DOCUMENTS_DIR", ""},
                                                         {"XDG_CURRENT_DESKTOP", ""},
                                                         {"XDG_RUNTIME_DIR", home_.file(".run")}}));
    }

    // Types the name into the file dialog and takes it; quoted, so that the dialog's
    // completion offers nothing to take first.
    void Choose(const ChildProcess& editor, const std::string& dialog, const std::string& name) {
        TypeText(x_.Display(), editor, dialog, "\"" + name + "\"");
        PressKeys(x_.Display(), editor, dialog, {"Return"});
    }

    TempDir root_;
    TempDir home_;
    XvfbServer x_{800, 600};
    uid_t user_ = 0;
    std::string prefix_;
    std::string programs_;
    std::string pictures_;
    std::string documents_;
};

TEST_F(InstalledSystem, TheUsersFoldersHoldWhatTheEditorWritesAndThePlayerReadsIt) {
    const std::set<std::string> installed = {"Vistrel", "VistrelPlayer", "Vistrel.jpg",
                                             InstalledSystemMarker};
    ASSERT_EQ(Names(programs_), installed);
    for (const std::string& path : {prefix_, programs_, prefix_ + "/bin"}) {
        EXPECT_TRUE(RootsOnly(path)) << path;
    }

    auto editor = StartAsUser("Vistrel", {});
    const std::string untitled = "^Vistrel \\[Unbenannt\\.vsq\\]$";
    WaitForWindow(x_.Display(), *editor, untitled);
    ASSERT_TRUE(
        WaitUntil([&] { return VisibleWindows(x_.Display(), *editor, "") == 1; }, Deadline));

    // Smooth scaling off in the options.
    PressKeys(x_.Display(), *editor, untitled, {"alt+o", "p"});
    WaitForWindow(x_.Display(), *editor, "^Einstellungen$");
    // A mnemonic clicks its box after a short animation, and OK must come after that.
    PressKeys(x_.Display(), *editor, "^Einstellungen$", {"alt+i"});
    std::this_thread::sleep_for(1s);
    PressKeys(x_.Display(), *editor, "^Einstellungen$", {"Return"});
    ASSERT_TRUE(WaitUntil(
        [&] { return VisibleWindows(x_.Display(), *editor, "^Einstellungen$") == 0; }, Deadline));

    // The show by its name alone from the documents folder, the picture from the pictures
    // folder: where each dialog opens the first time.
    PressKeys(x_.Display(), *editor, untitled, {"ctrl+o"});
    Choose(*editor, "^Vistrel laden$", "Schau.vsq");
    const std::string titled = "^Vistrel \\[Schau\\.vsq\\]$";
    WaitForWindow(x_.Display(), *editor, titled);
    PressKeys(x_.Display(), *editor, titled, {"ctrl+i"});
    Choose(*editor, "^Bilder hinzuf", "kante.bmp");
    ASSERT_TRUE(WaitUntil(
        [&] { return VisibleWindows(x_.Display(), *editor, "^Bilder hinzuf") == 0; }, Deadline));
    const auto savedPicture = [&] {
        TVistrel saved;
        return saved.LoadFromFile(documents_ + "Schau.vsq") && saved.Count() == 1
                   ? saved.GetPicture(0)->FileName
                   : std::string();
    };
    // The picture is added once the dialog has gone and the window has had its messages; a
    // save before that saves the show without it, and the next one with it.
    for (int attempt = 0; attempt < 5 && savedPicture().empty(); ++attempt) {
        PressKeys(x_.Display(), *editor, titled, {"ctrl+s"});
        WaitUntil([&] { return !savedPicture().empty(); }, 5s);
    }
    EXPECT_EQ(savedPicture(), pictures_ + "kante.bmp");
    PressKeys(x_.Display(), *editor, titled, {"alt+F4"});
    ASSERT_EQ(editor->WaitForExit(Deadline), 0);

    // The player's settings in the user's configuration folder, none beside the programs.
    EXPECT_EQ(Names(programs_), installed);
    const std::string settings =
        Read(home_.file(".config/Velm-Software/Vistrel/" + PlayerSettingsFileName));
    EXPECT_NE(settings.find("SmoothScale=0"), std::string::npos) << settings;

    // Every icon the types and launchers name, in the user's theme.
    const std::string data = home_.file(".local/share/");
    std::vector<std::string> icons;
    const std::string xml = Read(data + MimePackageFile);
    const std::regex mimeIcon("<icon name=\"([^\"]+)\"/>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), mimeIcon);
         it != std::sregex_iterator(); ++it) {
        icons.push_back("mimetypes/" + (*it)[1].str());
    }
    const auto entry = ReadDesktopEntry(Read(data + OpenEntryFile));
    ASSERT_TRUE(entry && entry->count("Icon"));
    icons.push_back("apps/" + entry->at("Icon"));
    ASSERT_EQ(icons.size(), 3u);
    for (const std::string& icon : icons) {
        EXPECT_TRUE(Read(data + "icons/hicolor/48x48/" + icon + ".png").starts_with("\x89PNG"))
            << icon;
    }

    // The installed player plays the picture stretched without smoothing: a sharp edge in
    // the middle of the 600 x 600 square that the two columns fill.
    auto player = StartAsUser("VistrelPlayer", {documents_ + "Schau.vsq"});
    EXPECT_TRUE(WaitForScreen(
        x_.Display(),
        [](const Screenshot& s) {
            return Near(s.At(120, 300), Left) && Near(s.At(680, 300), Right) &&
                   Near(s.At(385, 300), Left) && Near(s.At(415, 300), Right);
        },
        std::chrono::duration_cast<std::chrono::seconds>(Deadline)));
    PressKeys(x_.Display(), *player, "^Velm-Software Vistrel", {"Escape"});
    EXPECT_EQ(player->WaitForExit(Deadline), 0);
    EXPECT_EQ(Names(programs_), installed);
}

} // namespace
} // namespace vistrel::testing
