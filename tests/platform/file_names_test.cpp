// Joining and trimming names, the full form of a file name, the one test for an existing
// file, and making a folder.
#include "platform/file_names.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

namespace fs = std::filesystem;

TEST(IsExistingFile, OnlyRegularFilesAlsoThroughLinks) {
    testing::TempDir dir;
    const std::string file = dir.write("a.vsq", "x");
    fs::create_symlink(file, dir.file("link.vsq"));
    // A link whose target is missing: the link itself is there, but the name leads to no file.
    fs::create_symlink(dir.file("fehlt.vsq"), dir.file("dangling.vsq"));
    fs::create_directories(dir.file("folder.vsq"));
    // A pipe has a name in the folder but is no regular file; opening one to test it could block
    // until somebody writes.
    ASSERT_EQ(mkfifo(dir.file("pipe.vsq").c_str(), 0600), 0);
    struct Case {
        std::string name;
        bool exists;
    };
    const Case cases[] = {
        {file, true},
        {dir.file("link.vsq"), true},
        {dir.file("dangling.vsq"), false},
        {dir.file("folder.vsq"), false},
        {dir.file("pipe.vsq"), false},
        {"/dev/null", false},
        {dir.file("fehlt.vsq"), false},
        {dir.file("a.vsq/b"), false},
        {"", false},
    };
    // The answer is false for whatever is not a regular file in the end, including a name below a
    // regular file (a.vsq/b) and the empty name.
    for (const Case& c : cases) {
        EXPECT_EQ(IsExistingFile(c.name), c.exists) << c.name;
    }
}

TEST(FileNames, JoinedTrimmedAndTakenApartAsTheirCallersNeed) {
    struct Case {
        std::string got;
        std::string expected;
    };
    // Empty parts add no slash: an empty folder with "b.htm" must not become "/b.htm", which would
    // lie in the root. The root itself keeps its slash when trailing ones are cut.
    // AbsoluteFolderOf gives "" for a relative name, where FolderPart gives its relative folder.
    const Case cases[] = {
        {JoinPath("/a", "b.htm"), "/a/b.htm"},
        {JoinPath("/a/", "b.htm"), "/a/b.htm"},
        {JoinPath("", "b.htm"), "b.htm"},
        {JoinPath("/a", ""), "/a"},
        {JoinPath("/a/", ""), "/a/"},
        {WithTrailingSlash("/a"), "/a/"},
        {WithTrailingSlash("/a/"), "/a/"},
        {WithTrailingSlash(""), ""},
        {WithoutTrailingSlash("/a//"), "/a"},
        {WithoutTrailingSlash("/"), "/"},
        {WithoutTrailingSlash("//"), "/"},
        {WithoutTrailingSlash(""), ""},
        {FolderPart("/a/b/Schau.vsq"), "/a/b/"},
        {FolderPart("b/Schau.vsq"), "b/"},
        {FolderPart("Schau.vsq"), ""},
        {AbsoluteFolderOf("/a/b/Schau.vsq"), "/a/b/"},
        {AbsoluteFolderOf("/Schau.vsq"), "/"},
        {AbsoluteFolderOf("b/Schau.vsq"), ""},
        {AbsoluteFolderOf(""), ""},
        {WithForwardSlashes("Bilder\\Urlaub\\"), "Bilder/Urlaub/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(MakeFolder, MakesEveryParentAndCountsAFolderThatIsThere) {
    testing::TempDir dir;
    EXPECT_TRUE(MakeFolder(dir.file("a/b/c")));
    EXPECT_TRUE(fs::is_directory(dir.file("a/b/c")));
    // A folder that is already there counts as success, so a caller need not test for it first.
    EXPECT_TRUE(MakeFolder(dir.file("a/b")));
    const std::string file = dir.write("Datei", "x");
    // A regular file at the name, or in the place of a parent, cannot become a folder and gives
    // false.
    EXPECT_FALSE(MakeFolder(file));
    EXPECT_FALSE(MakeFolder(file + "/unter"));
    EXPECT_FALSE(MakeFolder(""));
}

TEST(ExpandFileName, AbsoluteAgainstTheCurrentFolderAndTidied) {
    // The current folder belongs to the whole process, so it is noted before the test changes it.
    const fs::path saved = fs::current_path();
    testing::TempDir dir;
    const std::string gone = dir.file("weg");
    fs::create_directories(gone);
    fs::current_path(dir.path());
    EXPECT_EQ(ExpandFileName("Schau.vsq"), dir.file("Schau.vsq"));
    // No folder "sub" exists here, so "sub/.." is removed from the text alone without looking at
    // the disk.
    EXPECT_EQ(ExpandFileName("./sub/../Meine Schau.vsq"), dir.file("Meine Schau.vsq"));
    EXPECT_EQ(ExpandFileName("/a/./b/../c.vsq"), "/a/c.vsq");
    // There is nothing above the root, so a leading ".." is dropped.
    EXPECT_EQ(ExpandFileName("/../a.vsq"), "/a.vsq");
    EXPECT_EQ(ExpandFileName(""), "");
    // Without a current folder a relative name can only be tidied.
    fs::current_path(gone);
    // Linux lets a process stay in a folder that has been removed, but the path of that folder can
    // then no longer be asked for.
    fs::remove(gone);
    EXPECT_EQ(ExpandFileName("sub/../b.vsq"), "b.vsq");
    // Needed by whatever runs later in this process, which would otherwise start in a folder that
    // is gone.
    fs::current_path(saved);
}

} // namespace
} // namespace vistrel
