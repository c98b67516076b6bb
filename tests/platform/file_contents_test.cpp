/*
 * Reads whole files and replaces them in temporary folders, then looks at contents, mode, links
 * and the number of entries left behind. By default a write goes through a link to its target and
 * keeps the target's mode; with LinkAtName::Replace both reading and writing treat the link itself
 * as what stands at the name. Counting entries after a write, or after a refused one, shows
 * whether a temporary file stayed.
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

// The mask can be read only by setting another one, so it is set to 0 and put back at once. It
// belongs to the whole process.
fs::perms Umask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<fs::perms>(mask);
}

size_t EntriesIn(const fs::path& folder) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

TEST(FileContents, MissingFileReadsAsNothing) {
    TempDir dir;
    // A missing file is an ordinary answer, an empty optional; a name that exists but cannot be
    // read as a file throws.
    EXPECT_FALSE(ReadFileContents(dir.file("none")).has_value());
    EXPECT_THROW(ReadFileContents(dir.path().string()), EInOutError); // a folder
}

TEST(FileContents, ReplacesAndCreatesWithoutLeavingTemporaryFiles) {
    TempDir dir;
    const std::string name = dir.file("a.txt");
    WriteFileAtomically(name, "first");
    // The explicit length of 11 (6 + 1 + 4) carries the null byte into the string; without it the
    // text would end after "second".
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

    WriteFileAtomically(link, "new");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
    // A newly created file would get its mode from the umask, so 0640 is found here only if the
    // write carried it over.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms(0640));
}

// A file written into a folder the user chose: whatever a link at its name points to (a
// read-only file, a folder, nothing), the link goes and its target stays.
TEST(FileContents, ReplacesALinkAtTheNameWhenAskedAndReadsItAsNoFile) {
    TempDir dir;
    const std::string readOnly = dir.write("elsewhere/ro.txt", "Notizen");
    fs::permissions(readOnly, fs::perms(0444));
    fs::create_directories(dir.path() / "elsewhere/folder");
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        {"writable file", dir.write("elsewhere/notes.txt", "Notizen")},
        {"read-only file", readOnly},
        {"folder", dir.file("elsewhere/folder")},
        {"nothing", dir.file("elsewhere/missing")},
    };
    fs::create_directories(dir.path() / "out");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = dir.file(std::string("out/") + c.name);
        fs::create_symlink(c.target, link);
        // With Replace even a link to a readable file reads as no file, so its target's text
        // cannot be taken for earlier contents of this name.
        EXPECT_FALSE(ReadFileContents(link, LinkAtName::Replace).has_value());
        WriteFileAtomically(link, "neu", CommitSync::None, LinkAtName::Replace);
        EXPECT_FALSE(fs::is_symlink(link));
        EXPECT_EQ(ReadFileBytes(link), "neu");
        // The file is a new one and takes nothing from the target, not even 0444 from the
        // read-only one. With a umask of 022 the mode is 0644.
        EXPECT_EQ(fs::status(link).permissions() & fs::perms::all, fs::perms(0666) & ~Umask());
    }
    EXPECT_EQ(ReadFileBytes(dir.file("elsewhere/notes.txt")), "Notizen");
    EXPECT_EQ(ReadFileBytes(readOnly), "Notizen");
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere/folder"));
    EXPECT_FALSE(fs::exists(dir.file("elsewhere/missing")));
    // One entry for each case means that the links were replaced in place and nothing temporary is
    // left.
    EXPECT_EQ(EntriesIn(dir.path() / "out"), std::size(cases));
}

TEST(FileContents, RefusesReadOnlyFilesAndMissingFolders) {
    TempDir dir;
    const std::string readOnly = dir.write("ro.ini", "keep");
    fs::permissions(readOnly, fs::perms(0444));
    // On POSIX, renaming over a file needs write access to its folder only, so a read-only file is
    // kept only if its own mode is respected.
    EXPECT_THROW(WriteFileAtomically(readOnly, "lost"), EInOutError);
    EXPECT_EQ(ReadFileBytes(readOnly), "keep");
    EXPECT_THROW(WriteFileAtomically(dir.file("no/such/folder.ini"), "x"), EInOutError);
    EXPECT_THROW(WriteFileAtomically(dir.path().string(), "x"), EInOutError);
    // Just ro.ini: the refused writes left no temporary file and did not make the missing folder
    // "no".
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

} // namespace
} // namespace vistrel
