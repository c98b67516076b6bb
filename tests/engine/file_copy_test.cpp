/*
 * Runs CopyFileWithProgress on real files in a fresh temporary directory per test and reads the
 * results back from disk. The first test passes callbacks that record what the copy reports, while
 * most others pass a null progress pointer and look at links, failures and replacement. Source
 * content is often checked again after a copy, because a destination can name the same file.
 */
#include "engine/pictures/file_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

namespace fs = std::filesystem;

struct Recorder {
    std::vector<uint64_t> positions;
    uint64_t maximum = 0;
    int breaths = 0;
    // The callbacks capture this, so the Recorder must stay alive and in place for as long as the
    // returned CopyProgress is used.
    CopyProgress sink() {
        CopyProgress p;
        p.SetMaximum = [this](uint64_t m) { maximum = m; };
        p.SetPosition = [this](uint64_t pos) { positions.push_back(pos); };
        p.ProcessMessages = [this] { ++breaths; };
        return p;
    }
};

std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) {
        // i * 7 alone repeats every 256 bytes; the i / 251 term shifts it, so byte 0 is 0 but byte
        // 256 is 1793 mod 256 = 1. A block written at the wrong offset therefore shows up in the
        // comparison.
        s[i] = static_cast<char>(i * 7 + i / 251);
    }
    return s;
}

TEST(CopyFileWithProgress, CopiesInBlocksAndReportsEachBlock) {
    testing::TempDir dir;
    const std::string content = Bytes(1000000);
    const std::string source = dir.write("src.bin", content);
    ::chmod(source.c_str(), 0640);
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 123456789}};
    // Set after the content is written, since a write would move the modification time again.
    ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);

    Recorder r;
    const CopyProgress sink = r.sink();
    ASSERT_TRUE(CopyFileWithProgress(source, dir.file("dest.bin"), &sink));
    EXPECT_EQ(testing::ReadFileBytes(dir.file("dest.bin")), content);
    EXPECT_EQ(r.maximum, 1000000u);
    // Blocks of 415029, 415029 and 169942 bytes; the bar starts and ends at 0.
    EXPECT_EQ(r.positions, (std::vector<uint64_t>{0, 415029, 830058, 1000000, 0}));
    // One call per block: three, although five positions are reported.
    EXPECT_EQ(r.breaths, 3);

    struct stat info {};
    ASSERT_EQ(::stat(dir.file("dest.bin").c_str(), &info), 0);
    EXPECT_EQ(info.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(CopyFileWithProgress, TwoNamesOfOneFileCopyNothing) {
    testing::TempDir dir;
    const std::string source = dir.write("a.jpg", "picture");
    fs::create_hard_link(source, dir.file("hard.jpg"));
    fs::create_symlink(source, dir.file("soft.jpg"));
    for (const std::string& alias : {source, dir.file("hard.jpg"), dir.file("soft.jpg"),
                                     (dir.path() / "." / "a.jpg").string()}) {
        EXPECT_TRUE(CopyFileWithProgress(source, alias, nullptr)) << alias;
        // Hard and symbolic links lead to the same data, so truncating the destination before
        // reading would empty the source.
        EXPECT_EQ(testing::ReadFileBytes(source), "picture");
    }
}

// A copy into a folder the user chose takes the place of a link at its name, wherever the
// link points, and leaves what it names alone.
TEST(CopyFileWithProgress, ALinkAtTheDestinationIsReplacedByTheCopy) {
    testing::TempDir dir;
    const std::string source = dir.write("a.jpg", "picture");
    const std::string readOnly = dir.write("elsewhere/ro.txt", "Notizen");
    fs::permissions(readOnly, fs::perms::owner_read);
    fs::create_directories(dir.file("elsewhere/folder"));
    const struct {
        const char* name;
        std::string target;
    } cases[] = {
        {"the source", source},
        {"a read-only file", readOnly},
        {"a folder", dir.file("elsewhere/folder")},
        {"nothing", dir.file("elsewhere/missing")},
    };
    fs::create_directories(dir.file("out"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dest = dir.file(std::string("out/") + c.name);
        // The target need not exist, which gives the dangling link of the last case.
        fs::create_symlink(c.target, dest);
        EXPECT_TRUE(CopyFileWithProgress(source, dest, nullptr));
        // is_symlink looks at the entry itself, while the read below would follow a link; both are
        // needed to show a real file.
        EXPECT_FALSE(fs::is_symlink(dest));
        EXPECT_EQ(testing::ReadFileBytes(dest), "picture");
    }
    EXPECT_EQ(testing::ReadFileBytes(source), "picture");
    EXPECT_EQ(testing::ReadFileBytes(readOnly), "Notizen");
    EXPECT_TRUE(fs::is_empty(dir.file("elsewhere/folder")));
    // Opening the dangling link for writing with creation would have made this file.
    EXPECT_FALSE(fs::exists(dir.file("elsewhere/missing")));
}

TEST(CopyFileWithProgress, FailuresLeaveNothingBehindAndKeepWhatWasThere) {
    testing::TempDir dir;
    const std::string source = dir.write("a.jpg", "picture");
    // A missing destination folder.
    EXPECT_FALSE(CopyFileWithProgress(source, dir.file("nofolder/a.jpg"), nullptr));
    EXPECT_FALSE(fs::exists(dir.file("nofolder")));
    // A missing source.
    EXPECT_FALSE(CopyFileWithProgress(dir.file("none.jpg"), dir.file("b.jpg"), nullptr));
    EXPECT_FALSE(fs::exists(dir.file("b.jpg")));
    // A destination that cannot be replaced stays as it was.
    fs::create_directories(dir.file("taken.jpg"));
    // A directory with content cannot be removed by a plain rmdir either.
    dir.write("taken.jpg/inside", "kept");
    EXPECT_FALSE(CopyFileWithProgress(source, dir.file("taken.jpg"), nullptr));
    EXPECT_EQ(testing::ReadFileBytes(dir.file("taken.jpg/inside")), "kept");
    // No temporary file is left anywhere.
    int entries = 0;
    // The iterator does not descend, so taken.jpg/inside is not counted, but names starting with a
    // dot are.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 2); // a.jpg and taken.jpg
}

TEST(CopyFileWithProgress, AFailingProgressDisplayDoesNotStopTheCopy) {
    testing::TempDir dir;
    const std::string source = dir.write("a.bin", Bytes(500000));
    CopyProgress broken;
    // Throws from the first report on; 500000 bytes take two blocks, 415029 and 84971, so the size
    // check shows the copy carried on.
    broken.SetPosition = [](uint64_t) { throw std::runtime_error("bar gone"); };
    EXPECT_TRUE(CopyFileWithProgress(source, dir.file("b.bin"), &broken));
    EXPECT_EQ(testing::ReadFileBytes(dir.file("b.bin")).size(), 500000u);
}

TEST(CopyFileWithProgress, ReplacesAnExistingFile) {
    testing::TempDir dir;
    const std::string source = dir.write("a.txt", "new");
    // Longer than the new content: overwriting without truncation would leave "new and longer".
    dir.write("b.txt", "old and longer");
    EXPECT_TRUE(CopyFileWithProgress(source, dir.file("b.txt"), nullptr));
    EXPECT_EQ(testing::ReadFileBytes(dir.file("b.txt")), "new");
}

} // namespace
} // namespace vistrel
