/*
 * Checks how bytes of unknown origin become UTF-8 and code points. Text that is valid UTF-8 passes
 * through unchanged, and any other text is read as a whole as Windows-1252. The later tests cover
 * the validity check that separates the two, the conversion to and from UTF-32, and ASCII
 * upper-casing.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(TextEncoding, ValidUtf8StaysAsItIs) {
    // The literal is split because a hex escape takes every hex digit that follows it: "\xBCber"
    // would read the b and e as part of the escape.
    EXPECT_EQ(DecodeAnsiText("Bild \xC3\xBC"
                             "ber M\xC3\xBCnchen"),
              "Bild \xC3\xBC"
              "ber M\xC3\xBCnchen");
    EXPECT_EQ(DecodeAnsiText(""), "");
}

TEST(TextEncoding, OtherBytesAreWindows1252) {
    // "Größe" and a euro sign as a Windows program wrote them.
    EXPECT_EQ(DecodeAnsiText("Gr\xF6\xDF"
                             "e \x80"),
              "Gr\xC3\xB6\xC3\x9F"
              "e \xE2\x82\xAC");
    // An undefined byte becomes the replacement character.
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xEF\xBF\xBD");
}

TEST(TextEncoding, RejectsMalformedUtf8) {
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"abc", true},
        {"\xC3\xA4", true},
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", true},
    };
    // A lone lead byte, an overlong form, a surrogate and a value past the Unicode range must each
    // be refused, while the four-byte U+1F600 passes.
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    }
}

TEST(TextEncoding, CodePointsFollowTheAnsiRuleAndGoBackAsUtf8) {
    struct Case {
        const char* bytes;
        std::u32string codePoints;
    };
    const Case cases[] = {
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         U"Gr\u00FC\u00DFe"},
        {"\xE2\x82\xAC \xC5\x81 \xF0\x9F\x98\x80", U"\u20AC \u0141 \U0001F600"},
        {"Gr\xFC\xDF"
         "e \x80",
         U"Gr\u00FC\u00DFe \u20AC"}, // no UTF-8: Windows-1252
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodePointsOf(c.bytes), c.codePoints) << c.bytes;
    }
    EXPECT_EQ(Utf8Of(U"\u20AC\U0001F600a"), "\xE2\x82\xAC\xF0\x9F\x98\x80"
                                            "a");
}

TEST(TextEncoding, UpperCasesOnlyAsciiLetters) {
    // The two bytes of the umlaut lie outside a to z and must come back unchanged, or the UTF-8
    // would break.
    EXPECT_EQ(UpperCaseAscii("abz\xC3\xA4-AZ"), "ABZ\xC3\xA4-AZ");
}

} // namespace
} // namespace vistrel
