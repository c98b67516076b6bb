/*
 * Checks that a key of the current user is kept as a .reg text file under the configuration
 * folder, and that reads, writes and failures keep to that file. Each test gets a fresh temporary
 * folder, and XDG_CONFIG_HOME points there, so the fixture and TRegistry work on the same path.
 * Most tests write a store by hand, open its key, read or write typed values and then compare the
 * bytes on disk. Some read the result back through a second TRegistry, which cannot lean on what
 * the first holds in memory. A key has to be open before values are read or written.
 */
#include "platform/registry.h"

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScopedEnv;
using testing::TempDir;

// The leading "Software" is dropped, the middle parts become folders and the last part the file
// name. The extension is added to "2.0", not put in place of ".0".
const std::string Key = "\\Software\\Velm-Software\\Vistrel\\2.0";

class Registry : public ::testing::Test {
protected:
    std::string StoreFile() const { return dir.file("Velm-Software/Vistrel/2.0.reg"); }
    void WriteStore(const std::string& text) const {
        dir.write("Velm-Software/Vistrel/2.0.reg", text);
    }

    TempDir dir;
    // Declared after dir because its initialiser uses dir.path(), and members are initialised in
    // the order of their declaration.
    ScopedEnv configHome{"XDG_CONFIG_HOME", dir.path().c_str()};
};

TEST_F(Registry, KeyNamesMapToStoreFiles) {
    const std::string config = dir.path().string();
    EXPECT_EQ(RegistryKeyFileName(Key), config + "/Velm-Software/Vistrel/2.0.reg");
    // Case does not count in the first part, and the backslashes at both ends may be there or not.
    EXPECT_EQ(RegistryKeyFileName("software\\A\\"), config + "/A.reg");
    // A bare root, another root, "." or "..", an empty part and a slash inside a part all give an
    // empty name, so a key cannot lead out of the configuration folder.
    for (const char* bad : {"\\Software", "\\Control Panel\\Desktop", "\\Software\\..\\x",
                            "\\Software\\a\\\\b", "\\Software\\a/b", "\\Software\\."}) {
        EXPECT_EQ(RegistryKeyFileName(bad), "") << bad;
    }
    {
        ScopedEnv noXdg("XDG_CONFIG_HOME", nullptr);
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(RegistryKeyFileName(Key), "/home/someone/.config/Velm-Software/Vistrel/2.0.reg");
    }
    ScopedEnv relative("XDG_CONFIG_HOME", "relative/path"); // not absolute: ignored
    ScopedEnv home("HOME", "/h");
    EXPECT_EQ(RegistryKeyFileName("\\Software\\X"), "/h/.config/X.reg");
}

TEST_F(Registry, OpenKeyCreatesOnlyWhenAllowed) {
    TRegistry registry;
    // A refused open must leave no trace on disk, which is why the file is looked for before
    // creation is allowed.
    EXPECT_FALSE(registry.OpenKey(Key, false));
    EXPECT_FALSE(fs::exists(StoreFile()));
    ASSERT_TRUE(registry.OpenKey(Key, true));
    EXPECT_EQ(registry.FileName(), StoreFile());
    EXPECT_EQ(ReadFileBytes(StoreFile()),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Velm-Software\\Vistrel\\2.0]\n");
    EXPECT_TRUE(registry.OpenKey(Key, false));
    // A bad name fails even with creation allowed, and it also closes the key opened before: the
    // file name is empty afterwards.
    EXPECT_FALSE(registry.OpenKey("\\Software\\..", true));
    EXPECT_EQ(registry.FileName(), "");
}

TEST_F(Registry, ReadsTypedValuesAndRefusesOthers) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Velm-Software\\Vistrel\\2.0]\r\n"
               "\"Number\"=dword:0000002a\r\n"
               "\"Minus\"=dword:FFFFFFFF\r\n"
               "\"Text\"=\"a \\\"b\\\" c\\\\d\"\r\n"
               "\"Blob\"=hex:01,02\r\n"
               "\"Broken\"=dword:xyz\r\n"
               "\"Open\"=\"no end\r\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, false));

    struct Case {
        const char* name;
        TRegDataType type;
    };
    // Damaged data still counts as a value that exists, but of unknown type. That keeps "Broken"
    // and "Open" apart from "Missing", which does not exist. The second row finds "Number" by
    // another case.
    const Case types[] = {{"Number", TRegDataType::rdInteger}, {"number", TRegDataType::rdInteger},
                          {"Text", TRegDataType::rdString},    {"Blob", TRegDataType::rdBinary},
                          {"Broken", TRegDataType::rdUnknown}, {"Open", TRegDataType::rdUnknown}};
    for (const auto& c : types) {
        EXPECT_TRUE(registry.ValueExists(c.name)) << c.name;
        EXPECT_EQ(registry.GetDataType(c.name), c.type) << c.name;
    }
    EXPECT_FALSE(registry.ValueExists("Missing"));

    EXPECT_EQ(registry.ReadInteger("NUMBER"), 42);
    // The eight hex digits are read as a signed 32-bit number, so FFFFFFFF is -1, just as 0000002a
    // is 42.
    EXPECT_EQ(registry.ReadInteger("Minus"), -1);
    EXPECT_TRUE(registry.ReadBool("Number"));
    EXPECT_EQ(registry.ReadString("Text"), "a \"b\" c\\d");
    // A wrong type, damaged data and an absent name all throw; no default is returned, so callers
    // have to check or catch.
    for (const char* name : {"Text", "Blob", "Broken", "Open", "Missing"}) {
        EXPECT_THROW(registry.ReadInteger(name), ERegistryException) << name;
        EXPECT_THROW(registry.ReadBool(name), ERegistryException) << name;
    }
    for (const char* name : {"Number", "Blob", "Missing"}) {
        EXPECT_THROW(registry.ReadString(name), ERegistryException) << name;
    }
}

TEST_F(Registry, WritesReplaceInPlaceAndKeepUnknownLines) {
    WriteStore("Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Velm-Software\\Vistrel\\2.0]\n"
               "\"ShowTips\"=dword:00000001\n"
               "; a note\n"
               "\"Blob\"=hex:01,02\n"
               "\"TipNr\"=\"wrong type\"\n"
               "\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, true));
    // The name matches whatever its case, and the line is rewritten where it stands with the
    // caller's spelling, so ShowTips becomes showtips.
    registry.WriteBool("showtips", false);
    registry.WriteInteger("TipNr", -2);
    // A new value goes after the last value line and before the closing blank line. Backslashes
    // and quotes get a backslash in front, and the line break is written as \n, so the value stays
    // on one line.
    registry.WriteString("Path", "C:\\Bilder\\\"Urlaub\"\nzwei");
    EXPECT_EQ(ReadFileBytes(StoreFile()),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\Velm-Software\\Vistrel\\2.0]\n"
              "\"showtips\"=dword:00000000\n"
              "; a note\n"
              "\"Blob\"=hex:01,02\n"
              "\"TipNr\"=dword:fffffffe\n"
              "\"Path\"=\"C:\\\\Bilder\\\\\\\"Urlaub\\\"\\nzwei\"\n"
              "\n");
    TRegistry again;
    ASSERT_TRUE(again.OpenKey(Key, false));
    EXPECT_FALSE(again.ReadBool("ShowTips"));
    EXPECT_EQ(again.ReadInteger("TipNr"), -2);
    EXPECT_EQ(again.ReadString("Path"), "C:\\Bilder\\\"Urlaub\"\nzwei");
    EXPECT_EQ(again.GetDataType("Blob"), TRegDataType::rdBinary);
}

// A file with CR LF line ends keeps them: a line whose data ends in a carriage return
// before them stays no number.
TEST_F(Registry, ARewriteKeepsCrLfLineEnds) {
    WriteStore("\"A\"=dword:00000001\r\r\n; note\r\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, false));
    EXPECT_EQ(registry.GetDataType("A"), TRegDataType::rdUnknown);
    registry.WriteInteger("B", 2);
    // The new line takes over CR LF from the file, and the doubled carriage return is written back
    // as it was. Dropping it would turn A into the number 1.
    EXPECT_EQ(ReadFileBytes(StoreFile()),
              "\"A\"=dword:00000001\r\r\n; note\r\n\"B\"=dword:00000002\r\n");
    TRegistry again;
    ASSERT_TRUE(again.OpenKey(Key, false));
    EXPECT_EQ(again.GetDataType("A"), TRegDataType::rdUnknown);
}

TEST_F(Registry, SeveralValuesWriteAsOneByOne) {
    const std::string start = "\"TipNr\"=\"wrong type\"\n; a note\n\n";
    dir.write("Velm-Software/Vistrel/single.reg", start);
    dir.write("Velm-Software/Vistrel/together.reg", start);
    TRegistry single;
    ASSERT_TRUE(single.OpenKey("\\Software\\Velm-Software\\Vistrel\\single", false));
    single.WriteInteger("tipnr", 7);
    single.WriteString("Path", "a\"b");
    single.WriteBool("ShowTips", true);
    // The second write to the same name, spelt differently, replaces the first: one line remains,
    // with this spelling and ffffffff. The batch below holds the same pair and has to end the same
    // way.
    single.WriteInteger("TipNr", -1);
    TRegistry together;
    ASSERT_TRUE(together.OpenKey("\\Software\\Velm-Software\\Vistrel\\together", false));
    // A bool has no form of its own in the batch, so true is passed as 1, which must give the same
    // dword line.
    together.WriteValues({{"tipnr", 7}, {"Path", "a\"b"}, {"ShowTips", 1}, {"TipNr", -1}});
    EXPECT_EQ(ReadFileBytes(together.FileName()), ReadFileBytes(single.FileName()));
    EXPECT_EQ(together.ReadInteger("tipNR"), -1);
    EXPECT_EQ(together.ReadString("Path"), "a\"b");
}

TEST_F(Registry, AFailedWriteThrowsAndChangesNothing) {
    WriteStore("\"A\"=dword:00000001\n");
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Key, false));
    // The key is opened first and the file made read-only afterwards, so the failure falls on the
    // write and not on OpenKey.
    fs::permissions(StoreFile(), fs::perms(0444));
    EXPECT_THROW(registry.WriteInteger("A", 2), ERegistryException);
    EXPECT_THROW(registry.WriteInteger("B", 2), ERegistryException);
    EXPECT_THROW(registry.WriteValues({{"A", 3}, {"B", "x"}}), ERegistryException);
    // The open key must not keep the values that failed to reach the disk: A is still 1 and B
    // unknown in memory too, also after the failed batch.
    EXPECT_EQ(registry.ReadInteger("A"), 1);
    EXPECT_FALSE(registry.ValueExists("B"));
    EXPECT_EQ(ReadFileBytes(StoreFile()), "\"A\"=dword:00000001\n");

    TRegistry closed;
    EXPECT_THROW(closed.WriteInteger("A", 1), ERegistryException);
    EXPECT_THROW(closed.ReadInteger("A"), ERegistryException);
}

} // namespace
} // namespace vistrel
