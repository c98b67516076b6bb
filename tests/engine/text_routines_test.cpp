/*
 * Checks helpers for paths, conditional text, hexadecimal numbers and time spans, mostly through
 * tables of inputs and expected results. The tests share no state, and the loops stream the
 * failing input into the message.
 */
#include "engine/routines/text_routines.h"

#include "platform/exceptions.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TextRoutines, IncludeTrailingBackslash) {
    // A slash is added even to a backslash path, an existing separator of either kind is kept, and
    // empty input stays empty instead of becoming the root.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/pics", "/home/pics/"}, {"/home/pics/", "/home/pics/"}, {"", ""},
        {"C:\\Pics", "C:\\Pics/"},     {"C:\\Pics\\", "C:\\Pics\\"},   {"/", "/"}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(IncludeTrailingBackslash(in), out) << in;
    }
}

TEST(TextRoutines, RemoveFileExt) {
    // Only the last dot counts, and only if no slash, backslash or colon follows it. A leading dot
    // counts too, so .profile leaves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/a.b/c", "/home/a.b/c"},
        {"C:\\a.b\\c", "C:\\a.b\\c"},
        {"x.tar.gz", "x.tar"},
        {".profile", ""},
        {"/pics/urlaub.jpg", "/pics/urlaub"},
        {"C:\\pics\\urlaub.jpg", "C:\\pics\\urlaub"},
        {"a.:b", "a.:b"},
        {"noext", "noext"},
        {"name.", "name"},
        {"", ""}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(RemoveFileExt(in), out) << in;
    }
}

TEST(TextRoutines, IfThenStr) {
    EXPECT_EQ(IfThenStr(true, "ja", "nein"), "ja");
    EXPECT_EQ(IfThenStr(false, "ja", "nein"), "nein");
}

TEST(TextRoutines, HexToInt) {
    // The low 32 bits are taken as a signed number, hence -1 for eight F digits.
    const std::pair<const char*, int32_t> cases[] = {{"ff", 255},
                                                     {"FF", 255},
                                                     {"1A2", 418},
                                                     {"", 0},
                                                     {"0", 0},
                                                     {"7fffffff", INT32_MAX},
                                                     {"FFFFFFFF", -1},
                                                     {"123456789", 0x23456789}, // wraps
                                                     {"00000000000A", 10}};
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(HexToInt(in), out) << in;
    }
    for (const char* bad : {"0x10", " 1", "-1", "g", "1 "}) {
        EXPECT_THROW(HexToInt(bad), EConvertError) << bad;
    }
    try {
        HexToInt("0x10");
    } catch (const EConvertError& e) {
        // The message quotes the input in upper case.
        EXPECT_EQ(e.Message, "Kann 0X10 nicht als hexadezimale Zahl interpretieren!");
    }
}

TEST(TextRoutines, ElapsedTextSplitsTheRoundedSpan) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Milliseconds are not padded, so 7 ms reads .7 but 250 ms reads .250. Rounding comes before
    // splitting: 5.9996 s carries into 6 full seconds.
    const Case cases[] = {{5.007, "00:00:05.7"},        {5.25, "00:00:05.250"},
                          {5.9996, "00:00:06.0"},       {0, "00:00:00.0"},
                          {3723.999, "01:02:03.999"},   {0.0004, "00:00:00.0"},
                          {86400 + 1.5, "00:00:01.500"}}; // a time of day: whole days drop
    // Two clock readings of today, as the smooth scaler takes them.
    const TDateTime earlier = 45292.6180555;
    for (const auto& c : cases) {
        // The seconds become a fraction of a day. Near 45292 a double still resolves less than a
        // microsecond, which rounding to milliseconds absorbs.
        const TDateTime later = earlier + c.seconds / SecsPerDay;
        EXPECT_EQ(ElapsedText(earlier, later), c.text) << c.seconds;
    }
    // Swapped readings give the same span, without a sign.
    EXPECT_EQ(ElapsedText(earlier + 5.25 / SecsPerDay, earlier), "00:00:05.250");
}

} // namespace
} // namespace vistrel
