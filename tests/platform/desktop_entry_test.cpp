/*
 * Checks the writing and reading of desktop entry files and of their Exec value. An argument is a
 * pair of literal text and field code, so {"-b", "%f"} is written as -b%f. WriteDesktopExec and
 * ReadDesktopExec must be inverse to each other for what they accept, and both refuse what breaks
 * the rules instead of repairing it. DesktopEntry puts such a value among its other keys, and
 * ReadDesktopEntry gets the keys back from the text.
 */
#include "platform/desktop_entry.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Args = std::vector<ExecArgument>;

TEST(WriteDesktopExec, QuotesWhatNeedsItAndReadsBackTheSameArguments) {
    struct Case {
        Args args;
        std::string written;
    };
    const Case cases[] = {
        {{{"/opt/vistrel/Vistrel", ""}, {"", "%f"}}, "/opt/vistrel/Vistrel %f"},
        {{{"/opt/My Shows/Vistrel", ""}, {"-s", "%f"}}, R"("/opt/My Shows/Vistrel" -s%f)"},
        {{{"/a/\"q\" 'x' $1 `c` \\b", ""}}, R"("/a/\\"q\\" 'x' \\$1 \\`c\\` \\\\b")"},
        {{{"/a/100%", ""}, {"-b%", "%U"}}, "/a/100%% -b%%%U"},
        {{{"/a/b c%d", ""}}, R"("/a/b c%%d")"},
        // A line break or tab stays inside its argument and the one line.
        {{{"/a/line\nbreak\tand\rreturn", ""}}, R"("/a/line\nbreak\tand\rreturn")"},
        {{{"/p", ""}, {"", ""}}, R"(/p "")"},
        {{{"/a/x#y;z|w&v<u>t~s*r?q(p)", ""}}, R"x("/a/x#y;z|w&v<u>t~s*r?q(p)")x"},
        {{{"/a/Zürich=[1],{2}!", ""}}, "/a/Zürich=[1],{2}!"},
        {{{" /leading", ""}}, R"(" /leading")"},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> written = WriteDesktopExec(c.args);
        ASSERT_TRUE(written) << c.written;
        EXPECT_EQ(*written, c.written);
        // Reading back guards against text that looks right but splits into other arguments.
        EXPECT_EQ(ReadDesktopExec(*written), c.args) << c.written;
    }
}

TEST(WriteDesktopExec, RefusesWhatNoEntryCanHold) {
    // In order: no program at all, a byte that is not UTF-8, two control characters, a field code
    // that is not supported, and one without its percent sign.
    const Args cases[] = {
        {},
        {{"/a/\xff.vsq", ""}},
        {{"/a/\x01.vsq", ""}},
        {{"/a/\x7f.vsq", ""}},
        {{"/p", ""}, {"", "%d"}},
        {{"/p", ""}, {"", "f"}},
        // A field code inside quotes means nothing defined.
        {{"/p", ""}, {"-s x", "%f"}},
    };
    for (const auto& args : cases) {
        // back() must not be called on the empty list, which is one of the cases.
        EXPECT_FALSE(WriteDesktopExec(args)) << (args.empty() ? "" : args.back().Literal);
    }
}

TEST(ReadDesktopExec, RefusesValuesThatBreakTheRules) {
    // Covers blank values, open quotes, text directly beside a quoted part, reserved characters
    // without escape, unknown or quoted field codes, text after a field code, and raw tabs or
    // invalid bytes.
    const char* cases[] = {
        "",          "   ",       R"("/a)",      R"(/a"b")", R"("/a"b)", "/a$b",       "/a\\\\b",
        R"("/a$b")", R"("/a`b")", R"("/a\\qb")", R"("/a\\)", "/p %d",    R"(/p "%f")", "/p -s%fx",
        "/p %",      "/p \\q",    "/p \\",       "/p\tx",    "/p \xff",
    };
    for (const char* value : cases) {
        EXPECT_FALSE(ReadDesktopExec(value)) << value;
    }
    const Args spaced = {{"/p", ""}, {"a b", ""}, {"-s", "%f"}};
    // A run of spaces separates arguments just as one does, and a trailing space adds no empty
    // argument.
    EXPECT_EQ(ReadDesktopExec(R"(/p   "a b"  -s%f )"), spaced);
    // \s is the string rules' escape for a space; inside the quotes it stays part of the argument.
    EXPECT_EQ(ReadDesktopExec(R"(/p "a\sb" -s%f)"), spaced);
}

TEST(DesktopEntry, WritesItsKeysInOrderAndReadsThemBack) {
    DesktopEntry entry;
    entry.Set("Type", "Application");
    entry.Set("Name", "Zufälliges Hintergrundbild");
    ASSERT_TRUE(entry.SetExec({{"/opt/a b/Vistrel", ""}, {"-b", "%f"}}));
    // A refused command must leave the earlier Exec in place, as the text below shows.
    EXPECT_FALSE(entry.SetExec({}));
    // Setting a key again replaces its value but keeps its position, so Type stays first.
    entry.Set("Type", "Link");
    EXPECT_EQ(entry.Text(), "[Desktop Entry]\n"
                            "Type=Link\n"
                            "Name=Zufälliges Hintergrundbild\n"
                            "Exec=\"/opt/a b/Vistrel\" -b%f\n");

    // substr(16) drops "[Desktop Entry]" and its line break, so that the group can follow a
    // comment and a foreign group. The Type=x of that group must not count as a duplicate.
    const auto keys = ReadDesktopEntry("# launcher\n[Other]\nType=x\n[Desktop Entry]\n" +
                                       entry.Text().substr(16) + "Comment = a\\nb\n");
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->at("Type"), "Link");
    // Values come back still escaped; turning \n into a line break is a separate step for the
    // caller.
    EXPECT_EQ(keys->at("Comment"), "a\\nb");
    EXPECT_EQ(UnescapeDesktopString(keys->at("Comment")), "a\nb");
    EXPECT_EQ(ReadDesktopExec(keys->at("Exec")), (Args{{"/opt/a b/Vistrel", ""}, {"-b", "%f"}}));
    // A key given twice, a line without an equals sign and a missing main group each make the
    // whole text unreadable.
    EXPECT_FALSE(ReadDesktopEntry("[Desktop Entry]\nType=a\nType=b\n"));
    EXPECT_FALSE(ReadDesktopEntry("[Desktop Entry]\nno key\n"));
    EXPECT_FALSE(ReadDesktopEntry("[Other]\nType=a\n"));
}

} // namespace
} // namespace vistrel
