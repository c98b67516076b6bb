/*
 * Checks the page writer byte by byte: a call sequence goes into a fresh file, the page is closed,
 * and the bytes on disk are compared with the expected text. Line breaks, indents, escapes and the
 * end tags added on closing all count, so a change of one blank shows up. The remaining tests
 * cover the file itself: nothing replaces an existing page until Close succeeds, and failures
 * arrive as exceptions that name the file.
 */
#include "editor/html/html_writer.h"

#include "tests/engine/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace vistrel {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

// Close has to come before the read, because a page that is not closed never reaches its file. The
// bytes are returned by value, so they outlast the temporary folder.
std::string Page(const std::function<void(THTML&)>& write) {
    TempDir dir;
    const std::string name = dir.file("seite.htm");
    THTML html(name);
    write(html);
    html.Close();
    return ReadFileBytes(name);
}

// These colours and the text in kBody belong together: RGBColor(0, 0, 0xEE) must appear there as
// LINK="#0000EE". Change both or neither.
void Body(THTML& html) {
    html.OpenBody("", RGBColor(0xC0, 0xC0, 0xC0), clBlack, RGBColor(0, 0, 0xEE), clWhite,
                  RGBColor(0x85, 0x1A, 0x8B));
}

// It begins with the line break because the writer puts breaks before an item, not after it. That
// is why a finished page has none behind </HTML>.
const std::string kBody = "\r\n<BODY BACKGROUND=\"\" BGCOLOR=\"#C0C0C0\" TEXT=\"#000000\" "
                          "LINK=\"#0000EE\" ALINK=\"#FFFFFF\" VLINK=\"#851A8B\">";

TEST(THTML, PagesWithNamesUpToTheLongestAreWritten) {
    TempDir dir;
    // The four characters of ".htm" are taken off first, so the whole names have 250 and 255
    // characters. File systems commonly stop at 255, which leaves no room for a working name made
    // by lengthening this one.
    for (const size_t length : {250, 255}) {
        const std::string name = dir.file(std::string(length - 4, 'p') + ".htm");
        THTML html(name);
        html.WriteText("lang");
        html.Close();
        EXPECT_EQ(ReadFileBytes(name), "<HTML>\r\nlang\r\n</HTML>") << length;
    }
}

TEST(THTML, WritesEachCallSequenceAsTheseBytes) {
    struct Case {
        const char* what;
        std::function<void(THTML&)> write;
        std::string bytes;
    };
    const Case cases[] = {
        {"nothing", [](THTML&) {}, "<HTML>\r\n</HTML>"},
        {"nesting",
         [](THTML& h) {
             // BODY, TABLE and TR are left open, and Close ends them innermost first. HTML and
             // BODY add no indent, so x gets two blanks and y inside TR gets four.
             Body(h);
             h.OpenBlock("TABLE");
             h.WriteText("x");
             h.OpenBlock("TR");
             h.WriteText("y");
         },
         "<HTML>" + kBody +
             "\r\n<TABLE>\r\n  x\r\n  <TR>\r\n    y\r\n  </TR>\r\n</TABLE>"
             "\r\n</BODY>\r\n</HTML>"},
        {"text line",
         [](THTML& h) {
             h.WriteTextLn("a");
             h.WriteText("b");
         },
         "<HTML>\r\na<BR>\r\nb\r\n</HTML>"},
        {"inline section",
         [](THTML& h) {
             h.WriteText("x");
             // Until EndInline no item starts a new line, neither the tags nor the text, so B
             // joins x directly and only z is on a line of its own again.
             h.BeginInline();
             h.OpenBlock("B");
             h.WriteText("y");
             h.CloseBlock();
             h.EndInline();
             h.WriteText("z");
         },
         "<HTML>\r\nx<B>y</B>\r\nz\r\n</HTML>"},
        {"one item joined",
         [](THTML& h) {
             h.WriteText("a");
             // The request holds for one item: b joins a, but c starts a new line. The second
             // request is withdrawn before d, which therefore starts a new line too.
             h.NoLineBreak();
             h.WriteText("b");
             h.WriteText("c");
             h.NoLineBreak();
             h.ClearNoLineBreak();
             h.WriteText("d");
         },
         "<HTML>\r\nab\r\nc\r\nd\r\n</HTML>"},
        {"EndInline at level 0",
         [](THTML& h) {
             // An unmatched EndInline must not count below zero. At -1 the next BeginInline would
             // only get back to 0, and a would start a new line.
             h.EndInline();
             h.BeginInline();
             h.WriteText("a");
             h.EndInline();
             h.WriteText("b");
         },
         "<HTML>a\r\nb\r\n</HTML>"},
        {"tags",
         [](THTML& h) {
             h.WriteTagEx("HR", "SIZE=1");
             h.WriteTagEx("HR", "");
         },
         "<HTML>\r\n<HR SIZE=1>\r\n<HR>\r\n</HTML>"},
        {"specials and letters", [](THTML& h) { h.WriteText("a < b & \"c\" > Grüße"); },
         "<HTML>\r\na &lt; b &amp; &quot;c&quot; &gt; Gr&uuml;&szlig;e\r\n</HTML>"},
        {"specials off keep markup",
         [](THTML& h) {
             h.FConvertSpecials = false;
             h.WriteText("<B>Grüße</B> & © ×");
         },
         "<HTML>\r\n<B>Gr&uuml;&szlig;e</B> & &copy; &#215;\r\n</HTML>"},
        {"beyond the tables",
         [](THTML& h) {
             h.WriteText("× € Ł ¡ ½ \xC2\xAD \xC2\xA0 ®");
             h.FConvertSpecials = false;
             h.FConvertLetters = false;
             h.WriteText("¡ ü ©");
         },
         "<HTML>\r\n&#215; &#8364; &#321; &#161; &#189; &shy; &#160; &reg;"
         "\r\n&#161; &#252; &#169;\r\n</HTML>"},
        {"meta values escaped", [](THTML& h) { h.WriteMeta("author", "Velm \"X\" & <Y> ü"); },
         "<HTML>\r\n<META NAME=\"author\" CONTENT=\"Velm &quot;X&quot; &amp; &lt;Y&gt; "
         "&#252;\">\r\n</HTML>"},
        {"background path-encoded",
         [](THTML& h) {
             h.OpenBody("./images/Hinter grund\".jpg", clBlack, clWhite, clBlack, clBlack, clBlack);
         },
         "<HTML>\r\n<BODY BACKGROUND=\"./images/Hinter%20grund%22.jpg\" BGCOLOR=\"#000000\" "
         "TEXT=\"#FFFFFF\" LINK=\"#000000\" ALINK=\"#000000\" VLINK=\"#000000\">\r\n</BODY>"
         "\r\n</HTML>"},
        {"link on one line", [](THTML& h) { h.WriteLink("p2.htm", "Nächstes \"Bild\""); },
         "<HTML>\r\n<A HREF=\"p2.htm\">N&auml;chstes &quot;Bild&quot;</A>\r\n</HTML>"},
        {"link without text shows the escaped address",
         [](THTML& h) {
             // Even with both conversions off the address is escaped, in two ways: in HREF a blank
             // becomes %20 and a quote %22, while the visible text keeps the blank and shows the
             // quote as &quot;.
             h.FConvertSpecials = false;
             h.FConvertLetters = false;
             h.WriteLink("http://a.example/x y?q=1&r=\"2\"", "");
         },
         "<HTML>\r\n<A HREF=\"http://a.example/x%20y?q=1&amp;r=%222%22\">"
         "http://a.example/x y?q=1&amp;r=&quot;2&quot;</A>\r\n</HTML>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Page(c.write), c.bytes) << c.what;
    }
}

TEST(THTML, CloseBlockWithoutAnOpenElementRaisesAndChangesNothing) {
    // The first CloseBlock ends the HTML element that the writer opened by itself. The second
    // finds nothing open and must raise without writing, so the page still has exactly one end
    // tag.
    const std::string bytes = Page([](THTML& h) {
        h.CloseBlock(); // HTML
        try {
            h.CloseBlock();
            ADD_FAILURE() << "no exception";
        } catch (const EHTMLException& e) {
            EXPECT_EQ(e.Message, "CloseBlock: Noch gar kein Block geöffnet");
        }
    });
    EXPECT_EQ(bytes, "<HTML>\r\n</HTML>");
}

TEST(THTML, APageIsWrittenWholeOrNotAtAll) {
    TempDir dir;
    const std::string name = dir.write("seite.htm", "alte Seite");
    {
        // Leaving the scope without Close discards the text, and the old page stays as it was.
        THTML unclosed(name);
        unclosed.WriteText("neu");
    }
    EXPECT_EQ(ReadFileBytes(name), "alte Seite");
    {
        THTML html(name);
        html.WriteText(std::string(64 * 1024, 'x'));
        // 64 KiB of text cannot fit under a limit of 4096 bytes, so the failure comes inside
        // Close. The limit ends with this block, before the folder is examined.
        const testing::FileSizeLimit limit(4096);
        try {
            html.Close();
            ADD_FAILURE() << "no exception";
        } catch (const EInOutError& e) {
            EXPECT_NE(e.Message.find(name), std::string::npos) << e.Message;
        }
    }
    EXPECT_EQ(ReadFileBytes(name), "alte Seite");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
    try {
        // A missing folder is reported by the constructor already, before anything has been
        // written to the page.
        THTML missing(dir.file("fehlt/seite.htm"));
        ADD_FAILURE() << "no exception";
    } catch (const EInOutError& e) {
        EXPECT_NE(e.Message.find(dir.file("fehlt/seite.htm")), std::string::npos);
    }
}

} // namespace
} // namespace vistrel
