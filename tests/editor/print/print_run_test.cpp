// A print run over the fake printer: pages, copies, failures, what the window may do
// meanwhile; and the print component's entry point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/print/velm_printer.h"
#include "tests/editor/print/print_test_fixture.h"

namespace vistrel {
namespace {

using testing::PrintControllerFixture;

// The user gets this one text whether beginning the document, starting a page or drawing fails.
const char* const kPrintError = "Fehler beim Drucken!";

// Keeps the order and drops captions, so comparing the result with a list also checks how many
// messages were shown.
std::vector<std::string> Texts(const std::vector<MessageRequest>& shown) {
    std::vector<std::string> texts;
    for (const MessageRequest& m : shown) {
        texts.push_back(m.text);
    }
    return texts;
}

// The checks inside the hook see the state in the middle of the run, since the controller calls it
// once for each page; those after the click see what the run leaves behind.
TEST(PrintRun, EachCopyIsOnePageOfOneDocument) {
    PrintControllerFixture f;
    // A value other than the printer's 254, so that the switch during the run and the return after
    // it can both be seen.
    SetScreenResolution(96);
    f.dialogs.copies = 3;
    std::vector<std::string> labels;
    f.c().ProcessMessages = [&] {
        EXPECT_TRUE(f.c().Printing());
        EXPECT_EQ(ResolutionX(), 254);
        labels.push_back(f.c().PageLabelText());
    };
    f.c().PrintOnePageBtnClick();
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Seite 1 von 3", "Seite 2 von 3", "Seite 3 von 3"}));
    EXPECT_EQ(f.printer.title, "VelmPrint-Dokument");
    // The printer makes no copies of its own: the pages are the copies.
    EXPECT_EQ(f.printer.copiesAtBegin, 1);
    EXPECT_EQ(f.printer.begins, 1);
    EXPECT_EQ(f.printer.ends, 1);
    EXPECT_EQ(f.printer.aborts, 0);
    ASSERT_EQ(f.printer.pages.size(), 3u);
    // 2.5 cm margins on the printable area's pixels (ten a millimetre, strips 4 mm).
    for (const auto& page : f.printer.pages) {
        // Taking the first or last element of an empty vector is undefined, so an empty page must
        // stop the test here.
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.front().rect.Left, 250 - 40);
        EXPECT_EQ(page.front().rect.Top, 250 - 40);
        // Positions count from the top of the printable area, so the 4 mm top strip is taken off
        // here as well and the bottom strip plays no part: 2970 - 250 - 40 = 2680. The last
        // rectangle drawn reaches the picture's lower edge.
        EXPECT_EQ(page.back().rect.Bottom, 2970 - 250 - 40);
    }
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_FALSE(f.c().Printing());
    EXPECT_EQ(ResolutionX(), 96);
    EXPECT_EQ(ResolutionY(), 96);
}

TEST(PrintRun, AFailureIsOneMessageAndEndsTheJob) {
    struct Case {
        const char* name;
        // 0 means that no page fails while drawing.
        int failOnPage;
        bool beginFails;
        bool newPageFails;
        size_t pages;
        int aborts;
    };
    // A page counts once it is started, even if its drawing then fails, hence 2 pages in the first
    // case and 1 in the last. A document that never began has nothing to abort, so the middle case
    // expects 0 aborts.
    const Case cases[] = {
        {"drawing page 2 fails", 2, false, false, 2, 1},
        {"the document cannot begin", 0, true, false, 0, 0},
        {"page 2 cannot start", 0, false, true, 1, 1},
    };
    for (const Case& c : cases) {
        PrintControllerFixture f;
        SetScreenResolution(96);
        f.dialogs.copies = 3;
        f.printer.failOnPage = c.failOnPage;
        f.printer.beginFails = c.beginFails;
        f.printer.newPageFails = c.newPageFails;
        int drawn = 0;
        f.c().ProcessMessages = [&] { ++drawn; };
        f.c().PrintOnePageBtnClick();
        EXPECT_EQ(Texts(f.messages.shown), std::vector<std::string>{kPrintError}) << c.name;
        EXPECT_EQ(f.printer.pages.size(), c.pages) << c.name;
        // The hook has also run for the page whose drawing fails, so the progress text is up
        // before the page is drawn.
        EXPECT_EQ(drawn, static_cast<int>(c.pages)) << c.name;
        EXPECT_EQ(f.printer.aborts, c.aborts) << c.name;
        // Ended once: by the abort, or never begun.
        EXPECT_EQ(f.printer.ends, 0) << c.name;
        EXPECT_FALSE(f.printer.open) << c.name;
        EXPECT_FALSE(f.c().Printing()) << c.name;
        EXPECT_EQ(ResolutionX(), 96) << c.name;
    }
}

TEST(PrintRun, NothingHappensWithoutPrintingOrWithoutRoom) {
    PrintControllerFixture f;
    // No copies means there is nothing to print: the run stops before a document is begun and
    // without a message.
    f.dialogs.copies = 0;
    f.c().PrintOnePageBtnClick();
    EXPECT_EQ(f.printer.begins, 0);
    EXPECT_TRUE(f.messages.shown.empty());

    // Margins accepted on A4 leave no room on A5 chosen later.
    f.c().EditChange(opLeftEdit, "16");
    // 16 cm on the left and 2.5 cm on the right leave 2.5 cm of A4's 21 cm, but A5 is only 14.8 cm
    // wide.
    f.printer.page.PaperWidth = 148;
    // 148 mm at ten pixels a millimetre is 1480, less the side strips of 4 and 5 mm: 1480 - 90 =
    // 1390.
    f.printer.page.PageWidth = 1390;
    // Activation makes the controller read the printer's page again; until then it works with the
    // old paper.
    f.c().FormActivate();
    const TBitmap& preview = f.c().PreviewBitmap();
    // The loops leave out the outermost pixels, which hold the page's black frame. Inside, just
    // white and the grey of the printable area may appear, so one pixel of the red picture fails
    // the test.
    for (int32_t y = 1; y + 1 < preview.Height(); ++y) {
        for (int32_t x = 1; x + 1 < preview.Width(); ++x) {
            const TColor pixel = preview.GetPixel(x, y);
            ASSERT_TRUE(pixel == clWhite || pixel == 0xC0C0C0) << x << "," << y;
        }
    }
    f.dialogs.copies = 1;
    f.c().PrintOnePageBtnClick();
    EXPECT_EQ(f.printer.begins, 0);
    EXPECT_EQ(Texts(f.messages.shown),
              std::vector<std::string>{"Die Seitenränder lassen keinen Platz für das Bild."});
}

TEST(PrintRun, AnErrorThatLastsIsToldOnceAcrossActivations) {
    // Each closed box makes the window active again.
    PrintControllerFixture f;
    f.printer.hasPrinter = false;
    // The same error at each activation gives one message in all. Otherwise closing the box would
    // activate the window and bring up the next box without end.
    for (int i = 0; i < 3; ++i) {
        f.c().FormActivate();
    }
    ASSERT_EQ(f.messages.shown.size(), 1u);
    // Once the printer is back, a new failure is told again.
    f.printer.hasPrinter = true;
    // An activation that succeeds forgets the remembered error, which is why the next failure is
    // shown again.
    f.c().FormActivate();
    f.printer.hasPrinter = false;
    f.c().FormActivate();
    EXPECT_EQ(f.messages.shown.size(), 2u);
}

// The hook tries each control while a page is being printed. Most attempts must be dropped; the
// resize must be kept and carried out later.
TEST(PrintRun, TheWindowsControlsDoNothingDuringARun) {
    PrintControllerFixture f;
    f.dialogs.copies = 2;
    // Would accept the page setup if it were asked, so the count of 0 below means the dialog was
    // not even opened.
    f.dialogs.onPageSetup = [](PrinterService&) { return true; };
    const TBitmap before = f.c().PreviewBitmap();
    bool closable = true;
    f.c().ProcessMessages = [&] {
        closable = closable && f.c().CloseQuery();
        // A second start from within the run must return before the print dialog, which the single
        // dialog and single document below confirm.
        f.c().PrintOnePageBtnClick();
        f.c().Button1Click();
        f.c().PrinterSetupBtnClick();
        f.c().EditChange(opLeftEdit, "1");
        f.c().StretchCheckClick(true);
        f.c().FormResize(200, 100);
        // Lets time pass on the fake timer, so a preview update armed by the calls above would
        // come due while the run is still going on.
        f.timer->Advance(400);
    };
    f.c().PrintOnePageBtnClick();
    EXPECT_FALSE(closable);
    EXPECT_EQ(f.dialogs.printDialogs, 1);
    EXPECT_EQ(f.printer.begins, 1);
    EXPECT_EQ(f.printer.pages.size(), 2u);
    EXPECT_EQ(f.dialogs.pageSetups, 0);
    EXPECT_EQ(f.closes, 0);
    EXPECT_EQ(f.c().Margins().Left, 2.5);
    EXPECT_EQ(f.c().EditText(opLeftEdit), "2,5");
    EXPECT_TRUE(f.messages.shown.empty());
    // The size the window took meanwhile is drawn once the run is over.
    EXPECT_TRUE(f.c().CloseQuery());
    // The size asked for was 200 by 100. A portrait A4 page 100 high is about 71 wide, so the
    // height is the limit and is filled.
    EXPECT_EQ(f.c().PreviewBitmap().Height(), 100);
    f.c().Button1Click();
    EXPECT_EQ(f.closes, 1);
}

// Shows nothing; records what it was asked to show.
class RecordingRunner final : public VelmPrintFormRunner {
public:
    std::unique_ptr<TTimer> NewPreviewTimer() override {
        return std::make_unique<testing::FakeTimer>();
    }
    char DecimalSeparator() const override { return ','; }
    // Returns at once, as if the user had closed the window. The values are copied because the
    // test looks at them after Execute has returned.
    void ShowModal(TVelmPrintController& Form) override {
        ++shown;
        pictureWidth = Form.PreviewBitmap().Width();
        margins = Form.EditText(opLeftEdit);
    }
    int shown = 0;
    int32_t pictureWidth = 0;
    std::string margins;
};

TEST(VelmPrinter, ExecuteShowsTheWindowOnlyWithAUsablePrinter) {
    const char* const noDriver = "Die Druckdialogbox kann nicht aufgerufen werden, da kein "
                                 "Druckertreiber installiert ist.";
    struct Case {
        const char* name;
        bool hasPrinter;
        int32_t dpi;
        bool result;
    };
    // A printer that reports a resolution of 0 is treated like none at all: same message, no
    // window.
    for (const Case& c : {Case{"a printer", true, 254, true}, Case{"none", false, 254, false},
                          Case{"no resolution", true, 0, false}}) {
        testing::RecordingMessages messages;
        testing::FakePrinter printer;
        printer.hasPrinter = c.hasPrinter;
        printer.page.DpiX = c.dpi;
        testing::FakePrinterDialogs dialogs;
        RecordingRunner runner;
        TVelmPrinter velmPrinter(printer, dialogs, runner);
        // The component has a picture of its own from the start; the assignment below points it at
        // the caller's.
        EXPECT_NE(velmPrinter.Picture, nullptr) << c.name;
        TPicture picture;
        picture.SetGraphic(testing::PlainPicture(40, 30, clBlue));
        velmPrinter.Picture = &picture;
        EXPECT_EQ(velmPrinter.Execute(), c.result) << c.name;
        EXPECT_EQ(runner.shown, c.result ? 1 : 0) << c.name;
        EXPECT_EQ(Texts(messages.shown),
                  c.result ? std::vector<std::string>{} : std::vector<std::string>{noDriver})
            << c.name;
        if (c.result) {
            EXPECT_EQ(runner.margins, "2,5") << c.name;
        }
        // The component never frees the picture.
        EXPECT_EQ(picture.Width(), 40) << c.name;
        // The resolution is global to the process. No controller fixture is used here whose
        // destructor would reset it.
        UseScreenResolution();
    }
}

} // namespace
} // namespace vistrel
