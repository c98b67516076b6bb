// The tick clock's wrap arithmetic and the shell-open service's plain side.
#include "platform/shell_open.h"
#include "platform/tick_clock.h"
#include "tests/support/fake_tick_clock.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TickClock, DifferenceIsSignedAndSurvivesTheWrap) {
    // The unsigned difference wraps and is then read as signed: from five ticks before the wrap to
    // five after it makes 10, and 90 - 100 makes -10.
    EXPECT_EQ(TicksSince(0xFFFFFFFBu, 0x00000005u), 10);
    EXPECT_EQ(TicksSince(100u, 90u), -10);
    EXPECT_EQ(TicksSince(7u, 7u), 0);
}

TEST(TickClock, SystemClockNeverRunsBackwards) {
    SystemTickClock clock;
    const uint32_t first = clock.GetTickCount();
    for (int i = 0; i < 1000; ++i) {
        // Compared through TicksSince and not with >=, so the loop also holds if the counter wraps
        // while it runs.
        ASSERT_GE(TicksSince(first, clock.GetTickCount()), 0);
    }
}

TEST(TickClock, InstalledClockServesGetTickCount) {
    {
        // The fake serves GetTickCount while it lives. It starts at the highest value and moves on
        // by 1 with each reading, so the second reading is 0.
        testing::FakeTickClock fake(0xFFFFFFFFu, 1);
        EXPECT_EQ(GetTickCount(), 0xFFFFFFFFu);
        EXPECT_EQ(GetTickCount(), 0u);
    }
    EXPECT_EQ(&Ticks(), &Ticks()); // back to the system's clock, which stays one object
}

TEST(ShellOpen, TellsAddressesFromFileNames) {
    struct Case {
        const char* text;
        bool url;
    };
    const Case cases[] = {
        {"https://www.velm-software.example/", true},
        {"mailto:info@velm-software.example", true},
        {"file:///tmp/a.html", true},
        {"svn+ssh://host/x", true},
        {"/home/anna/Bilder/index.html", false},
        {"index.html", false},
        {"C:\\Bilder\\index.html", false}, // a drive letter is no scheme
        {"C:/Bilder/index.html", false},
        {"1http://x", false},
        {"", false},
        {"www.velm-software.example", false},
    };
    // What counts is a scheme at the start: it must begin with a letter, be longer than one
    // character and end in a colon. A bare host name such as the last case is therefore a file
    // name.
    for (const Case& c : cases) {
        EXPECT_EQ(IsURL(c.text), c.url) << c.text;
    }
}

TEST(ShellOpen, GoesToTheInstalledServiceOrOpensNothing) {
    {
        // The recorder is the installed service until the closing brace. A refused name is still
        // handed to it, but the call reports false.
        testing::RecordingShell shell;
        shell.answer = ShellOpenResult::Refused;
        EXPECT_FALSE(ShellOpen("https://x.example/"));
        EXPECT_EQ(shell.opened, std::vector<std::string>{"https://x.example/"});
    }
    // No recorder is installed any more, so nothing takes the name and the result is false.
    EXPECT_FALSE(ShellOpen("/tmp/nichts.html"));
}

// Refused stays silent; what no program took is told once for each call, naming the first.
TEST(ShellOpen, TellsOnceForEachCallWhatNoProgramTook) {
    const std::vector<std::string> two = {"/b/eins.jpg", "/b/zwei.jpg"};
    struct Case {
        ShellOpenResult answer;
        std::vector<std::string> items;
        bool opened;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {ShellOpenResult::Opened, two, true, {}},
        {ShellOpenResult::Refused, two, false, {}},
        {ShellOpenResult::NoProgram,
         {"https://www.velm-software.example/"},
         false,
         {"Es konnte kein Programm gestartet werden, um "
          "\"https://www.velm-software.example/\" zu öffnen."}},
        {ShellOpenResult::NoProgram,
         two,
         false,
         {"Es konnte kein Programm gestartet werden, um \"/b/eins.jpg\" zu öffnen."}},
    };
    for (const Case& c : cases) {
        // New recorders for each case, so that names and messages of the case before are not
        // counted again.
        testing::RecordingShell shell;
        testing::RecordingMessages messages;
        shell.answer = c.answer;
        EXPECT_EQ(ShellOpen(c.items), c.opened);
        EXPECT_EQ(shell.opened, c.items); // every one is tried
        std::vector<std::string> told;
        for (const MessageRequest& box : messages.shown) {
            EXPECT_EQ(box.type, TMsgDlgType::mtError);
            told.push_back(box.text);
        }
        // Comparing the whole list checks number and wording together: two names that no program
        // took give one message, about /b/eins.jpg, not two.
        EXPECT_EQ(told, c.told) << c.items.size();
    }
}

} // namespace
} // namespace vistrel
