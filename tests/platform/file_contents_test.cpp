/*
 * Checks reading a whole file and replacing one in a single step, on real files in a temporary
 * folder. Reading tells a missing file, which gives no value, from a path that cannot be read,
 * which throws. Writing must leave either the full new content or the old file, and no extra
 * entries beside it.
 */
#include "platform/file_contents.h"

#include "platform/exceptions.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDir;

// A default iterator marks the end of the folder, and hidden names count too, so a forgotten
// temporary file raises the number.
size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(FileContents, MissingFileReadsAsNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadFileContents(dir.file("none")).has_value());
    EXPECT_THROW(ReadFileContents(dir.path().string()), EInOutError); // a folder
}

TEST(FileContents, ReplacesAndCreatesWithoutLeavingTemporaryFiles) {
    TempDir dir;
    const std::string name = dir.file("a.txt");
    WriteFileAtomically(name, "first");
    // The length is given because the text contains a zero byte: 6 + 1 + 4 = 11 bytes.
    WriteFileAtomically(name, std::string("second\0line", 11));
    EXPECT_EQ(ReadFileContents(name), std::string("second\0line", 11));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(FileContents, KeepsTheModeAndFollowsALink) {
    TempDir dir;
    const std::string real = dir.write("real.ini", "old");
    fs::permissions(real, fs::perms(0640));
    const std::string link = dir.file("link.ini");
    fs::create_symlink(real, link);

    // Writing through the link must replace its target. A rename onto the link's own name would
    // turn the link into a plain file and leave the old content in real.ini.
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(0640));
}

TEST(FileContents, RefusesReadOnlyFilesAndMissingFolders) {
    TempDir dir;
    const std::string readOnly = dir.write("ro.ini", "keep");
    fs::permissions(readOnly, fs::perms(0444));
    // On POSIX a rename needs write permission on the folder, not on the file it replaces, so the
    // read-only mode has to be respected separately.
    EXPECT_THROW(WriteFileAtomically(readOnly, "lost"), EInOutError);
    EXPECT_EQ(ReadFileBytes(readOnly), "keep");
    EXPECT_THROW(WriteFileAtomically(dir.file("no/such/folder.ini"), "x"), EInOutError);
    EXPECT_THROW(WriteFileAtomically(dir.path().string(), "x"), EInOutError);
    // After three failed writes only ro.ini is there.
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

} // namespace
} // namespace vistrel
