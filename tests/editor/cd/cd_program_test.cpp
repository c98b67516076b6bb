// A CD folder built by the wizard's core, run as a user runs it: under Xvfb through its
// autorun.sh, after the sources are gone and the folder has moved, with a fresh home; and
// the copied player checked for what it needs from the machine it runs on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "editor/cd/cd_folder.h"
#include "player/demo/picture_files.h"
#include "tests/editor/cd/cd_test_world.h"
#include "tests/support/child_process.h"
#include "tests/support/recording_messages.h"
#include "tests/support/show_watch.h"
#include "tests/support/solid_bitmap.h"
#include "tests/support/xvfb_server.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Every file below a folder with its bytes and mode.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        contents[name] = std::to_string(info.st_mode) +
                         (entry.is_regular_file() ? ":" + ReadFileBytes(entry.path()) : "");
    }
    return contents;
}

TEST(CDProgram, TheMovedFolderPlaysTheTickedPicturesInListOrderAndStaysAsItWas) {
    CDTestWorld w;
    LogoPause = 0;
    const std::vector<SolidPicture> pictures = {
        {"eins/a.png", RGBColor(220, 30, 30)},
        {"zwei/a.png", RGBColor(40, 60, 230)},
        {"drei/gelb.png", RGBColor(240, 220, 40)},
        {"drei/c.png", RGBColor(30, 200, 60)},
    };
    for (const SolidPicture& picture : pictures) {
        TPicInfoObject& entry = w.Add(picture.FileName, picture.FileName != "drei/gelb.png");
        SavePictureFile(SolidBitmap(64, 48, picture.Colour), entry.FileName);
        entry.KeepProportions = false;
        entry.ShowComment = false;
    }
    // Long enough that a screenshot taken on a busy machine still sees every picture.
    w.show.Pause = 1500;
    w.show.UseBlendings = false;
    w.show.StartFullScreen = true;
    w.show.ShowNavigationBar = false;
    {
        RecordingMessages messages;
        ASSERT_EQ(BuildCDFolder(w.show, w.showFile, w.D(), false, {}).Outcome,
                  CDBuildOutcome::Done);
    }
    fs::remove_all(w.sources.path());
    const fs::path moved = w.target.path() / "anderswo" / "Meine CD";
    fs::create_directories(moved.parent_path());
    fs::rename(w.D(), moved);
    const auto before = Contents(moved);

    TempDir home;
    fs::create_directories(home.file("run"));
    fs::permissions(home.file("run"), fs::perms::owner_all);
    XvfbServer x(800, 600);
    ChildProcess cd({"sh", (moved / "autorun.sh").string()},
                    EnvironmentOnDisplay(x.Display(), {{"HOME", home.file("")},
                                                       {"XDG_CONFIG_HOME", home.file("config")},
                                                       {"XDG_DATA_HOME", home.file("data")},
                                                       {"XDG_CACHE_HOME", home.file("cache")},
                                                       {"XDG_STATE_HOME", home.file("state")},
                                                       {"XDG_RUNTIME_DIR", home.file("run")}}));
    EXPECT_EQ(WatchShow(x.Display(), cd, pictures, false, 4),
              (std::vector<std::string>{"eins/a.png", "zwei/a.png", "drei/c.png", "eins/a.png"}));
    PressKeys(x.Display(), cd, "^Velm-Software Vistrel", {"Escape"});
    EXPECT_EQ(cd.WaitForExit(20s), 0);
    EXPECT_EQ(Contents(moved), before);
}

// The libraries' names as ldd resolves them; a library it cannot find is "not found".
std::vector<std::string> ResolvedLibraries(const std::string& program) {
    const ProgramRun run = RunProgram({"ldd", program}, EnvironmentWith({}), 20s);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    std::vector<std::string> libraries;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);) {
        const size_t arrow = line.find("=> ");
        const size_t start = arrow != std::string::npos ? arrow + 3 : line.find('/');
        if (start == std::string::npos) {
            continue; // the kernel's own (linux-vdso)
        }
        libraries.push_back(line.substr(start, line.find(" (", start) - start));
    }
    return libraries;
}

// A library's names: its own, the file it links to, and each of them on the other side of
// the merged /usr (dpkg knows a file by the name its package gave it).
std::vector<std::string> NamesOf(const std::string& library) {
    std::vector<std::string> names = {library};
    std::error_code ec;
    const std::string real = fs::canonical(library, ec).string();
    if (!ec) {
        names.push_back(real);
    }
    for (const std::string& name : std::vector<std::string>(names)) {
        names.push_back(name.rfind("/usr/", 0) == 0 ? name.substr(4) : "/usr" + name);
    }
    return names;
}

// The files that Debian packages hold, out of the names asked for (one question to dpkg).
std::set<std::string> PackagedFiles(const std::vector<std::string>& names) {
    std::vector<std::string> command = {"dpkg", "-S"};
    command.insert(command.end(), names.begin(), names.end());
    const ProgramRun run = RunProgram(command, EnvironmentWith({}), 60s);
    std::set<std::string> files;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line);) {
        if (const size_t colon = line.find(": "); colon != std::string::npos) {
            files.insert(line.substr(colon + 2));
        }
    }
    return files;
}

TEST(CDProgram, TheCopiedPlayerNeedsNothingOfTheBuildAndOnlyDebiansLibraries) {
    CDTestWorld w;
    w.Add("a.png", true);
    RecordingMessages messages;
    ASSERT_EQ(BuildCDFolder(w.show, w.showFile, w.D(), false, {}).Outcome, CDBuildOutcome::Done);
    const std::string player = w.InD("Player/VistrelPlayer");

    const ProgramRun dynamic = RunProgram({"readelf", "-d", player}, EnvironmentWith({}), 20s);
    ASSERT_EQ(dynamic.ExitCode, 0) << dynamic.Errors;
    std::istringstream lines(dynamic.Output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(RPATH)") != std::string::npos ||
            line.find("(RUNPATH)") != std::string::npos) {
            EXPECT_EQ(line.find(VISTREL_SOURCE_DIR), std::string::npos) << line;
            EXPECT_EQ(line.find(VISTREL_BINARY_DIR), std::string::npos) << line;
        }
    }
    const std::vector<std::string> libraries = ResolvedLibraries(player);
    EXPECT_FALSE(libraries.empty());
    std::vector<std::string> names;
    for (const std::string& library : libraries) {
        const std::vector<std::string> more = NamesOf(library);
        names.insert(names.end(), more.begin(), more.end());
    }
    const std::set<std::string> packaged = PackagedFiles(names);
    for (const std::string& library : libraries) {
        const std::vector<std::string> its = NamesOf(library);
        EXPECT_TRUE(std::any_of(its.begin(), its.end(), [&](const std::string& name) {
            return packaged.count(name);
        })) << library;
    }
}

} // namespace
} // namespace vistrel::testing
