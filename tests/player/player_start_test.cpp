#include "player/player_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/current_folder.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

TEST(DecidePlayerStart, TakesTheFirstArgumentOrAsks) {
    testing::TempDir dir;
    const std::string show = dir.write("Meine Schau.vsq", "x");
    dir.write("sub/b.vsq", "x");
    // A named pipe exists under its name but is not a regular file, so its row expects
    // FileMissing, as the folder's row does.
    ASSERT_EQ(mkfifo(dir.file("pipe.vsq").c_str(), 0600), 0);
    // Declared after dir, so the old folder is current again before dir's destructor runs.
    testing::CurrentFolder inDir(dir.path());
    int asked = 0;
    const auto cancelled = [&] {
        ++asked;
        return std::string();
    };
    const auto chosen = [&] {
        ++asked;
        return show;
    };

    struct Case {
        std::vector<std::string> args;
        std::function<std::string()> dialog;
        PlayerStart::Action action;
        std::string fileName;
        int asks;
    };
    const Case cases[] = {
        // A name with blanks, as the shell hands it over in one argument; more are ignored.
        {{show, "zweites"}, cancelled, PlayerStart::Action::Play, show, 0},
        // A relative name is expanded against the current folder.
        {{"sub/../sub/b.vsq"}, cancelled, PlayerStart::Action::Play, dir.file("sub/b.vsq"), 0},
        {{"fehlt.vsq"}, cancelled, PlayerStart::Action::FileMissing, dir.file("fehlt.vsq"), 0},
        {{"sub"}, cancelled, PlayerStart::Action::FileMissing, dir.file("sub"), 0},
        {{"pipe.vsq"}, cancelled, PlayerStart::Action::FileMissing, dir.file("pipe.vsq"), 0},
        {{}, cancelled, PlayerStart::Action::Quit, "", 1},
        {{}, chosen, PlayerStart::Action::Play, show, 1},
    };
    for (const auto& c : cases) {
        // Both dialogs count into this one variable, so each row starts from zero.
        asked = 0;
        const PlayerStart start = DecidePlayerStart(c.args, c.dialog);
        EXPECT_EQ(start.action, c.action) << (c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(start.FileName, c.fileName);
        EXPECT_EQ(asked, c.asks);
    }
}

TEST(ShowFileMissingText, NamesTheFile) {
    EXPECT_EQ(ShowFileMissingText("/a/b.vsq"), "Die Datei \"/a/b.vsq\" wurde nicht gefunden!");
}

} // namespace
} // namespace vistrel
