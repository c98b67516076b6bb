/*
 * Checks the name helpers against real files, and the conversion of 64-bit byte counts to the int
 * range of a progress bar.
 */
#include "editor/cd/target_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/pictures/file_copy.h"
#include "tests/support/temp_dir.h"

namespace vistrel::testing {
namespace {

namespace fs = std::filesystem;

TEST(MakeUniqueTargetName, InsertsUnderscoresBeforeTheExtensionWhileTheNameIsTaken) {
    TempDir dir;
    dir.write("a.jpg", "");
    dir.write("a_.jpg", "");
    dir.write("ohne", "");
    // The dot belongs to the folder, so b has no extension and the underscore goes at the end.
    dir.write("mein.ordner/b", "");
    fs::create_directories(dir.file("ordner.jpg"));
    // A link to nothing. A check that follows links would call the name free, yet it is taken.
    fs::create_symlink(dir.file("fehlt"), dir.file("tot.png"));
    const struct {
        std::string name;
        std::string unique;
    } cases[] = {
        {"a.jpg", "a__.jpg"},
        {"neu.jpg", "neu.jpg"},
        {"ohne", "ohne_"},
        {"mein.ordner/b", "mein.ordner/b_"},
        {"ordner.jpg", "ordner_.jpg"},
        {"tot.png", "tot_.png"},
    };
    for (const auto& c : cases) {
        std::string target = dir.file(c.name);
        MakeUniqueTargetName(target);
        EXPECT_EQ(target, dir.file(c.unique)) << c.name;
    }
}

TEST(CDDocumentName, IsTheNamePartWithQuotesBackslashesAndControlsReplaced) {
    EXPECT_EQ(CDDocumentName("/a/b/Ferien.vsq"), "Ferien.vsq");
    EXPECT_EQ(CDDocumentName("Unbenannt.vsq"), "Unbenannt.vsq");
    // The closing quote and the three control characters give the four underscores at the end; the
    // two UTF-8 bytes of the umlaut stay.
    EXPECT_EQ(CDDocumentName("/a/\"Sch\xc3\xb6n\"\r\n\t.vsq"), "_Sch\xc3\xb6n____.vsq");
    EXPECT_EQ(CDDocumentName("C:\\Bilder\\x.vsq"), "x.vsq");
}

TEST(ProgressBars, ByteCountsAboveTheIntRangeAreScaledWithTheirMaximum) {
    // 5368709120, more than an int32_t holds.
    const uint64_t big = 5ull << 30;
    EXPECT_EQ(BarMaximum(1000), 1000);
    EXPECT_EQ(BarPosition(250, 1000), 250);
    EXPECT_EQ(BarMaximum(big), 2147483647);
    EXPECT_EQ(BarPosition(big, big), 2147483647);
    // Half of 2147483647, rounded down.
    EXPECT_EQ(BarPosition(big / 2, big), 1073741823);
    // A position past the maximum stops at the bar's end.
    EXPECT_EQ(BarPosition(big + 1, big), 2147483647);
}

} // namespace
} // namespace vistrel::testing
