// The page layout of the print window: margins from the fitting options, the rectangles of
// the preview and of the printed page, the printer's metrics.
#include "editor/print/print_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/print/printer_tool.h"
#include "engine/tools/measurement_units.h"
#include "tests/support/fake_printer.h"

namespace vistrel {
namespace {

// A page in millimetres with its strips left, top, right and bottom.
TPrinterMetrics Page(Extended width, Extended height, Extended left, Extended top, Extended right,
                     Extended bottom, int32_t dpiX = 254, int32_t dpiY = 254) {
    // The default of 254 dpi makes 10 pixels per millimetre. The printable size is derived below
    // rather than passed in, so that paper, strips and printable area of a test page agree.
    TPrinterMetrics m;
    m.DpiX = dpiX;
    m.DpiY = dpiY;
    m.PaperWidth = width;
    m.PaperHeight = height;
    m.MinMarginLeft = left;
    m.MinMarginTop = top;
    m.MinMarginRight = right;
    m.MinMarginBottom = bottom;
    m.PrintableWidth = width - left - right;
    m.PrintableHeight = height - top - bottom;
    return m;
}

TLayoutOptions Fit(bool same, bool keep, bool center) {
    return TLayoutOptions{true, same, keep, center};
}

// The page is measured in millimetres, the expected margins in centimetres, in the order left,
// top, right, bottom.
struct LayoutCase {
    const char* name;
    TPrinterMetrics page;
    TLayoutOptions options;
    int32_t pictureWidth;
    int32_t pictureHeight;
    TPageMargins expected;
};

const TPrinterMetrics kA4 = Page(210, 297, 4, 4, 5, 6);
const TPrinterMetrics kA4Landscape = Page(297, 210, 4, 4, 5, 6);

TEST(PrintLayout, FittingOptionsGiveTheMargins) {
    // In the case cut by the height, 190 mm of width would need 285 of height where 277 are free,
    // so the right margin grows instead. Over unequal strips the picture is 201 x 269.34; true
    // centring would leave 13.83 mm below, inside the 20 mm strip, so the bottom stays at 20 and
    // the top gets 297 - 20 - 269.34 = 7.66. Without proportions the picture fills the area and
    // centring changes nothing.
    const std::vector<LayoutCase> cases = {
        {"same margins", kA4, Fit(true, true, false), 1600, 1200, {0.6, 0.6, 0.6, 14.25}},
        {"same margins, centred", kA4, Fit(true, true, true), 1600, 1200, {0.6, 7.425, 0.6, 7.425}},
        {"own strips", kA4, Fit(false, true, false), 1600, 1200, {0.4, 0.4, 0.5, 14.225}},
        // Proportions come from the picture's pixels, whatever the printer's resolutions.
        {"600 x 300 dpi",
         Page(210, 297, 4, 4, 5, 6, 600, 300),
         Fit(true, true, false),
         1600,
         1200,
         {0.6, 0.6, 0.6, 14.25}},
        {"no proportions, own strips",
         kA4,
         Fit(false, false, false),
         1600,
         1200,
         {0.4, 0.4, 0.5, 0.6}},
        {"no proportions, same margins",
         kA4,
         Fit(true, false, true),
         1600,
         1200,
         {0.6, 0.6, 0.6, 0.6}},
        // Full width would run into the bottom strip: the height limits the picture.
        {"same margins cut by the height",
         Page(210, 297, 10, 0, 0, 8),
         Fit(true, true, false),
         1000,
         1500,
         {1.0, 1.0, (200 - 277.0 / 1.5) / 10, 1.0}},
        // Centred as far as the 20 mm bottom strip allows.
        {"centred over unequal strips",
         Page(210, 297, 4, 4, 5, 20),
         Fit(false, true, true),
         1000,
         1340,
         {0.4, 0.766, 0.5, 2.0}},
        {"landscape", kA4Landscape, Fit(true, true, false), 1600, 1200, {0.6, 0.6, 2.7, 0.6}},
        {"landscape, centred",
         kA4Landscape,
         Fit(true, true, true),
         1600,
         1200,
         {1.65, 0.6, 1.65, 0.6}},
        {"a picture without a size fills the area",
         kA4,
         Fit(true, true, true),
         0,
         0,
         {0.6, 0.6, 0.6, 0.6}},
        {"typed margins without fitting", kA4, TLayoutOptions{}, 1600, 1200, {1.0, 2.0, 3.0, 4.0}},
    };
    for (const LayoutCase& c : cases) {
        const TPageMargins typed{1.0, 2.0, 3.0, 4.0};
        const TPageMargins m =
            LayOutPage(c.page, c.options, c.pictureWidth, c.pictureHeight, typed);
        EXPECT_NEAR(m.Left, c.expected.Left, 1e-9) << c.name;
        EXPECT_NEAR(m.Top, c.expected.Top, 1e-9) << c.name;
        EXPECT_NEAR(m.Right, c.expected.Right, 1e-9) << c.name;
        EXPECT_NEAR(m.Bottom, c.expected.Bottom, 1e-9) << c.name;
        // Typed margins may lie in the strips, as the print window allows after asking; only
        // fitted ones promise to stay out of them.
        if (!c.options.Stretch) {
            continue;
        }
        // A fitted picture lies in the printable area and has room.
        EXPECT_GE(10 * m.Left, c.page.MinMarginLeft - 1e-9) << c.name;
        EXPECT_GE(10 * m.Top, c.page.MinMarginTop - 1e-9) << c.name;
        EXPECT_GE(10 * m.Right, c.page.MinMarginRight - 1e-9) << c.name;
        EXPECT_GE(10 * m.Bottom, c.page.MinMarginBottom - 1e-9) << c.name;
        EXPECT_TRUE(MarginsLeaveRoom(c.page, m)) << c.name;
        // The width test keeps the picture without a size from a division by zero.
        if (c.options.KeepProportions && c.pictureWidth > 0) {
            const Extended w = c.page.PaperWidth - 10 * (m.Left + m.Right);
            const Extended h = c.page.PaperHeight - 10 * (m.Top + m.Bottom);
            EXPECT_NEAR(h / w, Extended(c.pictureHeight) / c.pictureWidth, 1e-9) << c.name;
        }
    }
}

// The printed picture's edges in millimetres from the paper's corner, from the printer's
// pixels, and the preview's, each within one pixel of its own device of where the margins
// put them.
TEST(PrintLayout, PreviewAndPrinterPutThePictureWhereTheMarginsSay) {
    struct Case {
        const char* name;
        TPrinterMetrics page;
        TPageMargins margins;
    };
    const std::vector<Case> cases = {
        {"A4 at 300 dpi", Page(210, 297, 3.53, 3.53, 3.7, 3.6, 300, 300), {2.5, 2.5, 2.5, 2.5}},
        {"600 x 300 dpi", Page(210, 297, 4, 4, 5, 6, 600, 300), {0.6, 7.425, 0.6, 7.425}},
        {"landscape at 72 dpi", Page(297, 210, 4, 4, 5, 6, 72, 72), {1.65, 0.6, 1.65, 0.6}},
        {"inside the strips", Page(148, 210, 5, 5, 5, 5, 300, 600), {0.1, 0, 0.2, 0.3}},
    };
    for (const Case& c : cases) {
        const TPrinterMetrics& p = c.page;
        const auto pageWidth = static_cast<int32_t>(Round(p.PrintableWidth * p.DpiX / 25.4L));
        const auto pageHeight = static_cast<int32_t>(Round(p.PrintableHeight * p.DpiY / 25.4L));
        // The printable area as the device has it.
        TPrinterMetrics device = p;
        // A printer has whole pixels: the first page's 202.77 mm come to 2394.9 at 300 dpi,
        // rounded to 2395, and those are 202.777 mm. Layout and pixel count then describe the same
        // area.
        device.PrintableWidth = pageWidth * 25.4L / p.DpiX;
        device.PrintableHeight = pageHeight * 25.4L / p.DpiY;
        const TRect printed = PagePictureRect(device, c.margins, pageWidth, pageHeight, false);
        const auto preview = PreviewPageSize(p, 400, 400);
        ASSERT_TRUE(preview) << c.name;
        const TRect shown = PagePictureRect(p, c.margins, preview->Width, preview->Height, true);

        const Extended edges[] = {10 * c.margins.Left, 10 * c.margins.Top,
                                  p.PaperWidth - 10 * c.margins.Right,
                                  p.PaperHeight - 10 * c.margins.Bottom};
        const Extended printerPixel[] = {25.4L / p.DpiX, 25.4L / p.DpiY};
        // With `false` the rectangle counts from the corner of the printable area, so the strip is
        // added to get back to the paper's corner; the preview's, made with `true`, counts from
        // the paper itself. A margin inside the strip gives a negative printed edge: 1 mm against
        // a 5 mm strip at 300 dpi is about -47 pixels.
        const Extended printedEdges[] = {p.MinMarginLeft + printed.Left * printerPixel[0],
                                         p.MinMarginTop + printed.Top * printerPixel[1],
                                         p.MinMarginLeft + printed.Right * printerPixel[0],
                                         p.MinMarginTop + printed.Bottom * printerPixel[1]};
        const Extended previewPixel[] = {p.PaperWidth / preview->Width,
                                         p.PaperHeight / preview->Height};
        const Extended shownEdges[] = {shown.Left * previewPixel[0], shown.Top * previewPixel[1],
                                       shown.Right * previewPixel[0],
                                       shown.Bottom * previewPixel[1]};
        for (int i = 0; i < 4; ++i) {
            // The edges run left, top, right, bottom, so i % 2 picks the pixel's width for 0 and 2
            // and its height for 1 and 3; the two differ at 600 x 300 dpi.
            EXPECT_NEAR(printedEdges[i], edges[i], printerPixel[i % 2]) << c.name << " edge " << i;
            EXPECT_NEAR(shownEdges[i], edges[i], previewPixel[i % 2]) << c.name << " edge " << i;
        }
    }
}

TEST(PrintLayout, PreviewHasThePapersProportionsAndOutlinesThePrintableArea) {
    // Landscape fills the box's width, portrait its height.
    const auto wide = PreviewPageSize(kA4Landscape, 300, 400);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->Width, 300);
    EXPECT_EQ(wide->Height, 212);
    const auto tall = PreviewPageSize(Page(210, 297, 4, 4, 5, 6, 600, 300), 300, 400);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->Height, 400);
    // 400 * 210 / 297 = 282.8, from the paper alone; the unequal resolutions must not enter.
    EXPECT_EQ(tall->Width, 283);
    EXPECT_FALSE(PreviewPageSize(TPrinterMetrics{}, 300, 400));

    // 100 pixels for 200 mm is half a pixel per millimetre: left 10 gives 5, top 30 gives 15,
    // right (200 - 20) / 2 = 90, bottom (300 - 60) / 2 = 120. Rect takes edges, where Bounds takes
    // a width and a height.
    EXPECT_EQ(PreviewPrintableRect(Page(200, 300, 10, 30, 20, 60), 100, 150), Rect(5, 15, 90, 120));
    // Margins that leave no room, or no area to draw in: no picture.
    EXPECT_EQ(PagePictureRect(kA4, {10, 2, 11, 2}, 210, 297, true), TRect{});
    EXPECT_EQ(PagePictureRect(kA4, {2, 2, 2, 2}, 0, 297, true), TRect{});
    EXPECT_EQ(PagePictureRect(TPrinterMetrics{}, {2, 2, 2, 2}, 100, 100, false), TRect{});
}

TEST(PrintLayout, PaperSizeTextUsesTheLocalesSeparator) {
    EXPECT_EQ(PaperSizeText(kA4, ','), "Papiergröße: 21,00 x 29,70 cm");
    EXPECT_EQ(PaperSizeText(Page(215.9, 279.4, 0, 0, 0, 0), '.'), "Papiergröße: 21.59 x 27.94 cm");
}

TEST(PrinterTool, ReadsTheMetricsInMillimetresAtThePrintersResolution) {
    testing::FakePrinter printer;
    printer.page.DpiX = printer.page.DpiY = 600;
    // Paper and strips are whole pixels at 600 dpi, so the strips that are not set here can be
    // worked out: 4960 - 100 - 4795 = 65 pixels on the right, 65 * 25.4 / 600 = 2.75 mm.
    printer.page.PaperWidth = 4960 * 25.4L / 600;
    printer.page.PaperHeight = 7016 * 25.4L / 600;
    printer.page.StripLeft = 100 * 25.4L / 600;
    printer.page.StripTop = 100 * 25.4L / 600;
    printer.page.PageWidth = 4795;
    printer.page.PageHeight = 6800;
    const TPrinterTool tool(printer);
    EXPECT_EQ(tool.PrinterName, "Testdrucker");
    // Building the tool also changes the resolution that ResolutionX() reports outside it, which
    // is why the test ends by switching it back for the tests that follow.
    EXPECT_EQ(ResolutionX(), 600);
    EXPECT_NEAR(tool.PaperWidth, 209.97, 0.005);
    EXPECT_NEAR(tool.MinMarginLeft, 4.23, 0.005);
    EXPECT_NEAR(tool.PrintableWidth, 202.99, 0.005);
    EXPECT_NEAR(tool.MinMarginRight, 2.75, 0.005);
    EXPECT_NEAR(tool.MinMarginBottom, 7016 * 25.4 / 600 - (100 + 6800) * 25.4 / 600, 1e-9);
    UseScreenResolution();
}

TEST(PrinterTool, WithoutAUsablePrinterThereIsNone) {
    struct Case {
        const char* name;
        void (*spoil)(TPrinterPage& page, bool& hasPrinter);
    };
    const Case cases[] = {
        {"no printer", [](TPrinterPage&, bool& has) { has = false; }},
        {"no resolution", [](TPrinterPage& p, bool&) { p.DpiY = 0; }},
        {"no printable width", [](TPrinterPage& p, bool&) { p.PageWidth = 0; }},
        {"no paper", [](TPrinterPage& p, bool&) { p.PaperHeight = -297; }},
    };
    for (const Case& c : cases) {
        testing::FakePrinter printer;
        // Built while the printer still works, so that Refresh has good values to lose when it
        // fails.
        TPrinterTool tool(printer);
        c.spoil(printer.page, printer.hasPrinter);
        try {
            tool.Refresh();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ENoPrinterException& e) {
            EXPECT_STREQ(e.what(), "Kein Drucker installiert!") << c.name;
        }
        // The fields stay as they were.
        EXPECT_EQ(tool.PaperWidth, 210) << c.name;
        // In the case without a resolution the printer now reports 0, so 254 shows that Refresh
        // checks the value before it stores it.
        EXPECT_EQ(tool.DpiY, 254) << c.name;
        // Braces, because TPrinterTool(printer); as a statement would declare a variable named
        // printer instead of building a tool from it.
        EXPECT_THROW(TPrinterTool{printer}, ENoPrinterException) << c.name;
    }
    UseScreenResolution();
}

} // namespace
} // namespace vistrel
