/*
 * Checks TIniFile against small files that a TempDir holds for the length of one test. The reading
 * tests write raw bytes, open them and compare typed reads with a default that the file does not
 * contain. The writing tests open a file by name, call the write methods and compare the whole
 * file byte for byte, so a stray change to a comment, blank line or line end shows up. Refused
 * writes must throw EIniFileException and leave the disk as it was.
 */
#include "platform/ini_file.h"

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::TempDir;

TEST(IniFile, ReadsValuesAsTheProfileFunctionsDo) {
    TempDir dir;
    TIniFile ini(dir.write("a.ini", "; comment\r\n"
                                    "top=outside\r\n"
                                    "[Player]\r\n"
                                    "  SmoothScale = 0  \r\n"
                                    "Quoted=\"17\"\r\n"
                                    "Name='a b'\r\n"
                                    "Empty=\r\n"
                                    "Umlaut=Gr\xF6\xDF"
                                    "e\r\n"
                                    "[ other ]\r\n"
                                    "SmoothScale=5\r\n"));
    EXPECT_EQ(ini.ReadString("PLAYER", "smoothscale", "d"), "0");
    EXPECT_EQ(ini.ReadString("Player", "Name", "d"), "a b");
    EXPECT_EQ(ini.ReadString("Player", "Empty", "d"), "");
    // The bytes F6 DF come back as the UTF-8 pairs C3 B6 and C3 9F. The literals break before the
    // "e" because a hex escape would otherwise take it in as a further digit.
    EXPECT_EQ(ini.ReadString("Player", "Umlaut", "d"), "Gr\xC3\xB6\xC3\x9F"
                                                       "e");
    EXPECT_EQ(ini.ReadString("Player", "top", "d"), "d"); // before any section
    EXPECT_EQ(ini.ReadString("Player", "Missing", "d"), "d");
    EXPECT_EQ(ini.ReadString("Missing", "SmoothScale", "d"), "d");
    // "[ other ]" is found as "Other", so blanks inside the brackets and letter case do not count.
    // The 5 also shows that the equal key in [Player], which holds 0, is kept apart.
    EXPECT_EQ(ini.ReadInteger("Other", "SmoothScale", 0), 5);
    EXPECT_EQ(ini.ReadInteger("Player", "Quoted", 0), 17);
    EXPECT_FALSE(ini.ReadBool("Player", "SmoothScale", true));
    EXPECT_TRUE(ini.ReadBool("Player", "Name", true)); // no number: the default

    // Opening a file that does not exist is no error; reads simply give the default.
    TIniFile missing(dir.file("none.ini"));
    EXPECT_EQ(missing.ReadInteger("Player", "LogoPause", 5000), 5000);
}

TEST(IniFile, IntegersKeepTheDefaultUnlessTheyAreNumbers) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // The default 99 is the value of no valid case, so it marks a refusal. "$10" is read as
    // hexadecimal 16, but "0x10" is not a number here; "12ms" fails because the whole value has to
    // be numeric, and 99999999999 does not fit into int32_t.
    const Case cases[] = {{"2000", 2000}, {"-1", -1},   {"$10", 16}, {"0x10", 99},
                          {"", 99},       {"12ms", 99}, {"  7 ", 7}, {"99999999999", 99}};
    TempDir dir;
    for (const auto& c : cases) {
        TIniFile ini(dir.write("i.ini", std::string("[S]\nK=") + c.value + "\n"));
        EXPECT_EQ(ini.ReadInteger("S", "K", 99), c.expected) << c.value;
    }
}

TEST(IniFile, WritesInPlaceAndKeepsEverythingElse) {
    TempDir dir;
    const std::string name = dir.write("a.ini", "; made by hand\n"
                                                "[Autorun]\n"
                                                "open=x\n"
                                                "\n"
                                                "[player]\n"
                                                "smoothscale=0\n"
                                                "Other=keep\n"
                                                "\n"
                                                "[Last]\n"
                                                "k=v\n");
    TIniFile ini(name);
    // The key takes the caller's spelling, so "smoothscale=0" becomes "SmoothScale=1", while the
    // header stays "[player]".
    ini.WriteBool("Player", "SmoothScale", true);  // replaced where it stands
    // The new line goes after "Other=keep" and before the blank line, which keeps separating the
    // section from [Last].
    ini.WriteInteger("PLAYER", "LogoPause", 2000); // appended to its section
    ini.WriteString("New", "Key", "Value");        // a new section at the end
    EXPECT_EQ(ReadFileBytes(name), "; made by hand\n"
                                   "[Autorun]\n"
                                   "open=x\n"
                                   "\n"
                                   "[player]\n"
                                   "SmoothScale=1\n"
                                   "Other=keep\n"
                                   "LogoPause=2000\n"
                                   "\n"
                                   "[Last]\n"
                                   "k=v\n"
                                   "\n"
                                   "[New]\n"
                                   "Key=Value\n");
    // The same object sees its own writes without being opened again.
    EXPECT_EQ(ini.ReadInteger("player", "logopause", 0), 2000);
}

TEST(IniFile, KeepsCrLfLineEnds) {
    TempDir dir;
    const std::string name = dir.write("a.ini", "[Player]\r\nLogoPause=1\r\n");
    TIniFile ini(name);
    // One write replaces a line and the next adds one; both have to end in CR LF like the rest of
    // the file.
    ini.WriteInteger("Player", "LogoPause", 0);
    ini.WriteBool("Player", "DontShowInfoBtn", true);
    EXPECT_EQ(ReadFileBytes(name), "[Player]\r\nLogoPause=0\r\nDontShowInfoBtn=1\r\n");
}

TEST(IniFile, CreatesAMissingFileButNoFolder) {
    TempDir dir;
    TIniFile ini(dir.file("new.ini"));
    ini.WriteString("Player", "A", "1");
    ini.WriteString("Player", "B", "2");
    // A file that starts out empty gets LF line ends and no blank line before its first section.
    EXPECT_EQ(ReadFileBytes(ini.FileName()), "[Player]\nA=1\nB=2\n");

    TIniFile nowhere(dir.file("missing/new.ini"));
    EXPECT_THROW(nowhere.WriteString("Player", "A", "1"), EIniFileException);
    EXPECT_FALSE(fs::exists(dir.file("missing")));
}

TEST(IniFile, AFailedWriteThrowsAndChangesNothing) {
    TempDir dir;
    const std::string name = dir.write("ro.ini", "[Player]\nLogoPause=1\n");
    fs::permissions(name, fs::perms(0444));
    TIniFile ini(name);
    EXPECT_THROW(ini.WriteInteger("Player", "LogoPause", 0), EIniFileException);
    EXPECT_EQ(ReadFileBytes(name), "[Player]\nLogoPause=1\n");
}

TEST(IniFile, RefusesNamesAndValuesThatWouldNotReadBack) {
    TempDir dir;
    TIniFile ini(dir.file("a.ini"));
    // Written out, "S]" would close its header early, "a=b" would split at the wrong place, "[K]"
    // would look like a section, and the line feed would break the header in two.
    const std::pair<const char*, const char*> names[] = {{"", "K"},    {"S]", "K"},  {"S", ""},
                                                         {"S", "a=b"}, {"S", "[K]"}, {"S\n", "K"}};
    for (const auto& [section, key] : names) {
        EXPECT_THROW(ini.WriteString(section, key, "v"), EIniFileException) << section << key;
    }
    EXPECT_THROW(ini.WriteString("S", "K", "two\nlines"), EIniFileException);
    // The names and the value are checked before the file is touched, so not even an empty one is
    // left behind.
    EXPECT_FALSE(fs::exists(ini.FileName()));
}

TEST(IniFile, SeveralKeysWriteAsOneByOneOrNotAtAll) {
    TempDir dir;
    const std::string start = "[Player]\r\nb=0\r\n\r\n[Other]\r\nA=x\r\n";
    TIniFile single(dir.write("single.ini", start));
    single.WriteString("player", "A", "1");
    single.WriteString("Player", " B ", "2");
    single.WriteString("Player", "A", "3");
    TIniFile together(dir.write("together.ini", start));
    // The second "A" replaces the first, giving A=3, and " B " is trimmed and matches "b", so
    // "b=0" becomes "B=2" in place. The "A=x" of [Other] stays.
    together.WriteStrings("player", {{"A", "1"}, {" B ", "2"}, {"A", "3"}});
    EXPECT_EQ(ReadFileBytes(together.FileName()), ReadFileBytes(single.FileName()));
    EXPECT_EQ(ReadFileBytes(together.FileName()),
              "[Player]\r\nB=2\r\nA=3\r\n\r\n[Other]\r\nA=x\r\n");

    // The valid pair comes first on purpose: if pairs were written as they are checked, A=4 would
    // already be in the file when the second one throws.
    EXPECT_THROW(together.WriteStrings("Player", {{"A", "4"}, {"a=b", "5"}}), EIniFileException);
    EXPECT_THROW(together.WriteStrings("Player", {{"A", "4"}, {"B", "two\nlines"}}),
                 EIniFileException);
    EXPECT_EQ(ReadFileBytes(together.FileName()),
              "[Player]\r\nB=2\r\nA=3\r\n\r\n[Other]\r\nA=x\r\n");
}

} // namespace
} // namespace vistrel
