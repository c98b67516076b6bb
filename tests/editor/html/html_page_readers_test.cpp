// A page with hostile texts, attribute values and file names, read back by three HTML
// readers: libxml2's (xmllint), html5lib and Python's html.parser.
#include "editor/html/html_escaping.h"
#include "editor/html/html_writer.h"

#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <vector>

namespace vistrel {
namespace {

using namespace std::chrono_literals;
using testing::EnvironmentWith;
using testing::RunProgram;

// Events as html.parser hands them over (values as hex of their UTF-8, so that any text
// survives the trip), the error codes of html5lib, and every linked file that is missing.
constexpr const char* kReaders = R"(
import html.parser, os, sys, urllib.parse
import html5lib

page = sys.argv[1]
text = open(page, 'rb').read().decode('ascii')
folder = os.path.dirname(page)

class Events(html.parser.HTMLParser):
    def handle_starttag(self, tag, attrs):
        print('start', tag)
        for name, value in attrs:
            print('attr', name, value.encode().hex())
            if name in ('href', 'src', 'background'):
                target = os.path.join(folder, urllib.parse.unquote(value))
                if not os.path.isfile(target):
                    print('missing', value.encode().hex())
    def handle_endtag(self, tag):
        print('end', tag)
    def handle_data(self, data):
        if data.strip():
            print('data', data.strip().encode().hex())

Events(convert_charrefs=True).feed(text)
parser = html5lib.HTMLParser()
parser.parse(text)
for position, code, data in parser.errors:
    print('html5lib', code)
)";

// Must give the same form as Python's bytes.hex(), two lower-case digits for each byte. The loop
// reads unsigned char because bytes from 0x80 upwards could be negative as plain char and would
// index before the digits.
std::string Hex(const std::string& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A newline at the end of the output adds no empty last line, so the result compares directly with
// the expected list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(HTMLPage, ReadersGetBackEveryTextAttributeAndLinkedFile) {
    testing::TempDir dir;
    const std::string hostile = "Zitat \"a\" & <b> 'c' Grüße € Ł \xF0\x9F\x98\x80";
    const std::string background = "Hinter grund #1 100% ü.png";
    const std::string picture = "Bild \"x\" & ä.jpg";
    const std::string linked = "Seite #2 100% ö.htm";
    for (const std::string& name : {background, picture, linked}) {
        // The files need only exist. The script prints a "missing" line for any link that does not
        // decode to one of them, and such a line would break the comparison at the end.
        dir.write(name, "x");
    }
    const std::string page = dir.file("seite.htm");
    {
        THTML html(page);
        html.WriteMeta("author", hostile);
        // The background is passed as a plain file name and encoded by OpenBody, whereas WriteLink
        // below takes a target that is already encoded.
        html.OpenBody(background, clWhite, clBlack, clBlack, clBlack, clBlack);
        html.OpenBlock("H1");
        html.WriteText(hostile);
        html.CloseBlock();
        html.WriteTextLn("Zweite Zeile: 1 < 2 & 3 > 2");
        html.OpenBlockAttr("TABLE", "BORDER=\"0\"");
        html.OpenBlock("TR");
        html.OpenBlockAttr("TD", "WIDTH=\"50%\"");
        // Two layers in this order: the name becomes a URL first, then that URL is escaped as an
        // attribute value. A reader undoes them the other way round.
        html.WriteTagEx("IMG", "SRC=\"" + EscapeAttribute(EncodeURLPath(picture)) + "\" ALT=\"" +
                                   EscapeAttribute(hostile) + "\"");
        // Closes TD, TR and TABLE, the innermost first.
        html.CloseBlock();
        html.CloseBlock();
        html.CloseBlock();
        html.WriteLink(EncodeURLPath(linked), hostile);
        html.Close();
    }

    const testing::ProgramRun xmllint =
        RunProgram({"xmllint", "--html", "--noout", page}, EnvironmentWith({}), 30s);
    EXPECT_EQ(xmllint.ExitCode, 0);
    // The parser's complaints go to the error output, so an empty one is checked besides the exit
    // code.
    EXPECT_EQ(xmllint.Errors, "");

    const testing::ProgramRun readers =
        RunProgram({VISTREL_PYTHON, "-c", kReaders, page}, EnvironmentWith({}), 60s);
    // The script decodes the page as ASCII, so a single raw byte of the umlauts or the emoji would
    // raise an error and end it with another exit code.
    ASSERT_EQ(readers.ExitCode, 0) << readers.Errors;
    // The events come in page order, with lower-case tag names and with texts and values already
    // unescaped, which is why the hostile text appears in its original form. html.parser reports
    // only tags that are written, so nothing implied is listed. The html5lib line comes last
    // because that parser runs second; the missing doctype is the one complaint accepted, and any
    // other would add a line.
    const std::vector<std::string> expected = {
        "start html",
        "start meta",
        "attr name " + Hex("author"),
        "attr content " + Hex(hostile),
        "start body",
        "attr background " + Hex(EncodeURLPath(background)),
        "attr bgcolor " + Hex("#FFFFFF"),
        "attr text " + Hex("#000000"),
        "attr link " + Hex("#000000"),
        "attr alink " + Hex("#000000"),
        "attr vlink " + Hex("#000000"),
        "start h1",
        "data " + Hex(hostile),
        "end h1",
        "data " + Hex("Zweite Zeile: 1 < 2 & 3 > 2"),
        "start br",
        "start table",
        "attr border " + Hex("0"),
        "start tr",
        "start td",
        "attr width " + Hex("50%"),
        "start img",
        "attr src " + Hex(EncodeURLPath(picture)),
        "attr alt " + Hex(hostile),
        "end td",
        "end tr",
        "end table",
        "start a",
        "attr href " + Hex(EncodeURLPath(linked)),
        "data " + Hex(hostile),
        "end a",
        "end body",
        "end html",
        "html5lib expected-doctype-but-got-start-tag",
    };
    EXPECT_EQ(Lines(readers.Output), expected);
}

} // namespace
} // namespace vistrel
