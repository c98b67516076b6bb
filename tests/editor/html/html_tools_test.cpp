/*
 * Checks the conversions between colours and HTML text and the escaping used for attribute values
 * and addresses. Fixed inputs go through the functions, and results or error messages are compared
 * exactly. No state passes from one case to the next.
 */
#include "editor/html/html_colors.h"
#include "editor/html/html_escaping.h"

#include "platform/exceptions.h"
#include "platform/system_colors.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ColorToHTML, UpperCaseDigitsWithLeadingZerosAndSystemColoursResolved) {
    EXPECT_EQ(ColorToHTML(RGBColor(0xFF, 0x80, 0x00)), "#FF8000");
    EXPECT_EQ(ColorToHTML(RGBColor(1, 2, 3)), "#010203");
    EXPECT_EQ(ColorToHTML(clBtnFace), ColorToHTML(ColorToRGB(clBtnFace)));
    // The line above would also hold if both sides came out black.
    EXPECT_NE(ColorToHTML(clBtnFace), "#000000");
}

TEST(HTMLToColor, ParsesSevenCharactersAndNamesWhatItCannotRead) {
    struct Good {
        const char* text;
        TColor color;
    };
    // Length is counted in characters: ü takes two bytes, so the third text has eight bytes but
    // seven characters. Its literal is split because the hex escape would otherwise take in the
    // digits that follow.
    for (const Good g : {Good{"#00ff00", RGBColor(0, 0xFF, 0)},
                         {"X00FF00", RGBColor(0, 0xFF, 0)},
                         {"\xC3\xBC"
                          "851A8B",
                          RGBColor(0x85, 0x1A, 0x8B)}, // any first char
                         {"#C0c0C0", RGBColor(0xC0, 0xC0, 0xC0)}}) {
        EXPECT_EQ(HTMLToColor(g.text), g.color) << g.text;
    }
    struct Bad {
        const char* text;
        const char* message;
    };
    // "#00+100" splits into the pairs 00, +1 and 00. A number parser that accepts a sign would
    // read +1 as 1, so this case has to be refused.
    for (const Bad b : {
             Bad{"00FF00", "Konnte HTML-Code (00FF00) nicht als Farbe interpretieren!!!"},
             {"#00FF001", "Konnte HTML-Code (#00FF001) nicht als Farbe interpretieren!!!"},
             {"", "Konnte HTML-Code () nicht als Farbe interpretieren!!!"},
             {"#gg0000", "Kann GG nicht als hexadezimale Zahl interpretieren!"},
             {"#00+100", "Kann +1 nicht als hexadezimale Zahl interpretieren!"},
         }) {
        try {
            HTMLToColor(b.text);
            ADD_FAILURE() << b.text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, b.message);
        }
    }
}

TEST(HTMLEscaping, AttributeValuesAndAddresses) {
    struct Case {
        std::string (*encode)(const std::string&);
        const char* in;
        const char* out;
    };
    // EncodeURLPath takes a plain path, so a question mark, ampersand, hash or percent sign in it
    // is escaped. EncodeURL takes an address: it keeps the delimiters and sequences such as %41,
    // and turns a percent sign without two hex digits after it into %25.
    const Case cases[] = {
        {EscapeAttribute, "a \"b\" & <c> 'd'", "a &quot;b&quot; &amp; &lt;c&gt; 'd'"},
        {EscapeAttribute, "Grüße € Ł", "Gr&#252;&#223;e &#8364; &#321;"},
        {EncodeURLPath, "Bilder/Datei #1 100% ü.jpg", "Bilder/Datei%20%231%20100%25%20%C3%BC.jpg"},
        {EncodeURLPath, "./a-b_c.~d/e?f&g\\h", "./a-b_c.~d/e%3Ff%26g%5Ch"},
        {EncodeURLPath,
         "Gr\xFC\xDF"
         "e",
         "Gr%C3%BC%C3%9Fe"}, // Windows-1252 taken as such
        {EncodeURL, "https://www.velm-software.example/", "https://www.velm-software.example/"},
        {EncodeURL, "http://a.example/p?q=1&r=[2]#f", "http://a.example/p?q=1&r=[2]#f"},
        {EncodeURL, "http://a.example/%41%2f", "http://a.example/%41%2f"},
        {EncodeURL, "http://a.example/a b\"<>\\^`{|}",
         "http://a.example/a%20b%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {EncodeURL, "http://a.example/100%", "http://a.example/100%25"},
        {EncodeURL, "http://a.example/%g1", "http://a.example/%25g1"},
        {EncodeURL, "mailto:a@b.example?subject=Grüße",
         "mailto:a@b.example?subject=Gr%C3%BC%C3%9Fe"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.encode(c.in), c.out) << c.in;
    }
}

} // namespace
} // namespace vistrel
