// Path shortening of the file-name label, with a width measure of one pixel per byte.
#include "engine/labels/file_label_path.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

int32_t OnePixelPerByte(const std::string& s) {
    return static_cast<int32_t>(s.size());
}

TEST(SplitString, PiecesBetweenTheSeparators) {
    struct Case {
        std::string s, sep;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a/b/c", "/", {"a", "b", "c"}},
        {"", "/", {""}},
        {"a/", "/", {"a", ""}},
        {"a//b", "/", {"a", "", "b"}},
        {"//server/x", "/", {"", "", "server", "x"}},
        {"a::b::", "::", {"a", "b", ""}},
        {"a:b", "::", {"a:b"}},
        {"a/b", "", {"a/b"}}, // an empty separator never matches
    };
    for (const Case& c : cases) {
        std::vector<std::string> list;
        SplitString(c.s, c.sep, list);
        EXPECT_EQ(list, c.pieces) << c.s << " at " << c.sep;
    }
    // It appends, and handles separators anywhere in a long text.
    std::vector<std::string> list{"vorher"};
    const std::string longFolder(300, 'x');
    SplitString(longFolder + "/bild.jpg", "/", list);
    EXPECT_EQ(list, (std::vector<std::string>{"vorher", longFolder, "bild.jpg"}));
}

TEST(FileLabelPath, DriveIsAFirstPartEndingInAColon) {
    struct Case {
        std::string name;
        bool drive;
    };
    const Case cases[] = {{"C:/Bilder/a.jpg", true}, {"c:/a.jpg", true},   {"ab:/a.jpg", true},
                          {":/a.jpg", false},        {"/C:/a.jpg", false}, {"//srv/a", false},
                          {"a.jpg", false},          {"", false}};
    for (const Case& c : cases) {
        FileLabelPath path;
        path.SetFileName(c.name);
        EXPECT_EQ(path.HasDrive(), c.drive) << c.name;
    }
}

TEST(FileLabelPath, SettersReportChangesAndResplit) {
    FileLabelPath path;
    EXPECT_EQ(path.Separator(), "/");
    EXPECT_EQ(path.Direction(), drFromLeft);
    EXPECT_TRUE(path.SetFileName("C:\\Daten\\bild.jpg"));
    EXPECT_FALSE(path.SetFileName("C:\\Daten\\bild.jpg"));
    EXPECT_EQ(path.Parts().size(), 1u);
    EXPECT_TRUE(path.SetSeparator("\\"));
    EXPECT_EQ(path.Parts(), (std::vector<std::string>{"C:", "Daten", "bild.jpg"}));
    EXPECT_TRUE(path.HasDrive());
    EXPECT_FALSE(path.SetSeparator("\\"));
    EXPECT_TRUE(path.SetDirection(drFromRight));
    EXPECT_FALSE(path.SetDirection(drFromRight));
}

struct CaptionCase {
    std::string name;
    std::string separator;
    TDirection direction;
    int32_t width;
    std::string caption;
};

void ExpectCaptions(const std::vector<CaptionCase>& cases, const TextWidthFunction& width) {
    for (const CaptionCase& c : cases) {
        FileLabelPath path;
        path.SetSeparator(c.separator);
        path.SetFileName(c.name);
        path.SetDirection(c.direction);
        EXPECT_EQ(path.Caption(c.width, width), c.caption)
            << c.name << " in " << c.width
            << (c.direction == drFromLeft ? " from left" : " from right");
    }
}

TEST(FileLabelPath, ShortensToTheWidth) {
    // 37 bytes; with the drive D = "C:/" (3), E = ".../" (4) and L = "bild.jpg" (8): S = 15.
    const std::string p = "C:/Daten/Bilder/Fotos/Urlaub/bild.jpg";
    const std::string net = "//server/share/dir/file.jpg"; // E + L = 12, no drive
    ExpectCaptions(
        {
            {"", "/", drFromLeft, 0, ""},
            {p, "/", drFromLeft, 37, p}, // fits exactly
            {p, "/", drFromLeft, 36, "C:/.../Bilder/Fotos/Urlaub/bild.jpg"},
            {p, "/", drFromLeft, 28, "C:/.../Fotos/Urlaub/bild.jpg"}, // 13 + 15 = 28 still fits
            {p, "/", drFromLeft, 27, "C:/.../Urlaub/bild.jpg"},
            {p, "/", drFromRight, 28, "C:/Daten/Bilder/.../bild.jpg"},
            {p, "/", drFromRight, 27, "C:/Daten/.../bild.jpg"},
            {p, "/", drFromLeft, 16, "C:/.../bild.jpg"}, // no folder fits
            {p, "/", drFromRight, 16, "C:/.../bild.jpg"},
            {p, "/", drFromLeft, 15, ".../bild.jpg"}, // D + E + L reaches the width
            {p, "/", drFromLeft, 13, ".../bild.jpg"},
            {p, "/", drFromLeft, 12, "bild.jpg"}, // E + L reaches it: the name alone
            {p, "/", drFromRight, 3, "bild.jpg"},
            {"ein_sehr_langer_name.jpg", "/", drFromLeft, 5, "ein_sehr_langer_name.jpg"},
            {"/home/anna/Bilder/x.jpg", "/", drFromLeft, 20, ".../Bilder/x.jpg"},
            {"/home/anna/Bilder/x.jpg", "/", drFromRight, 20, "/home/anna/.../x.jpg"},
            // A network path has no drive: from the left it begins with the elision mark,
            // from the right with the two separators and the first folders that fit.
            {net, "/", drFromLeft, 20, ".../dir/file.jpg"},
            {net, "/", drFromRight, 20, "//.../file.jpg"},
            {net, "/", drFromRight, 22, "//server/.../file.jpg"},
            {"\\\\server\\share\\dir\\file.jpg", "\\", drFromLeft, 20, "...\\dir\\file.jpg"},
            {"\\\\server\\share\\dir\\file.jpg", "\\", drFromRight, 22,
             "\\\\server\\...\\file.jpg"},
            // A Windows path under the native separator is one part: shown whole.
            {"C:\\Daten\\bild.jpg", "/", drFromLeft, 5, "C:\\Daten\\bild.jpg"},
        },
        OnePixelPerByte);
}

TEST(FileLabelPath, DriveElisionAndNameAreMeasuredPartByPart) {
    // Every measured string costs one pixel more than its bytes, so D, E and L summed one
    // by one (S = 4 + 5 + 9 = 18) differ from the three measured together (16).
    const auto padded = [](const std::string& s) { return static_cast<int32_t>(s.size()) + 1; };
    ExpectCaptions({{"C:/Daten/Bilder/Fotos/Urlaub/bild.jpg", "/", drFromLeft, 37,
                     "C:/.../Fotos/Urlaub/bild.jpg"}},
                   padded);
}

} // namespace
} // namespace vistrel
