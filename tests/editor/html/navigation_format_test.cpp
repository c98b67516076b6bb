#include "editor/html/navigation_format.h"

#include "platform/exceptions.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(NavigationFormat, FormatsOneTextArgumentAsTheClassLibraryDoes) {
    struct Case {
        const char* format;
        const char* result; // nullptr: the format is refused
        bool passes;        // the dialog's test
    };
    const Case cases[] = {
        {"[<A HREF=\"%s\">Voriges Bild</A>]", "[<A HREF=\"Hallo\">Voriges Bild</A>]", true},
        {"100%% %s", "100% Hallo", true},
        {"%0:s|%s", nullptr, false}, // after index 0 the next argument is the second
        {"%s%0:s", "HalloHallo", true},
        {"%7s|", "  Hallo|", false},
        {"%-7s|", "Hallo  |", false},
        {"%.3s", "Hal", false},
        {"%0:-8.2s|", "Ha      |", false},
        {"|%1000.1s%s", nullptr, false}, // the second placeholder has no argument
        {"%S", "Hallo", false},          // a placeholder, but not "%s"
        {"kein Platzhalter", "kein Platzhalter", false},
        {"%%", "%", false},
        {"%%s", "%s", true}, // the rule asks only for the two characters
        {"%s %s", nullptr, false},
        {"%d", nullptr, false},
        {"<A HREF=\"%s\">%d</A>", nullptr, false},
        {"%*s", nullptr, false},
        {"%.*s", nullptr, false},
        {"%1:s", nullptr, false},
        {"%s%1:s", nullptr, false},
        {"%1001s", nullptr, false},
        {"%.s", nullptr, false},
        {"%", nullptr, false},
        {"abc %s %", nullptr, false},
        {"%-5:s", nullptr, false},
    };
    for (const Case& c : cases) {
        if (c.result != nullptr) {
            EXPECT_EQ(FormatNavigationLink(c.format, "Hallo"), c.result) << c.format;
        } else {
            EXPECT_THROW(FormatNavigationLink(c.format, "Hallo"), EConvertError) << c.format;
        }
        EXPECT_EQ(CheckNavigationFormat(c.format), c.passes) << c.format;
    }
    // Counted by character.
    EXPECT_EQ(FormatNavigationLink("%-4s|", "äöü"), "äöü |");
    EXPECT_EQ(FormatNavigationLink("%.2s", "äöü"), "äö");
}

} // namespace
} // namespace vistrel
