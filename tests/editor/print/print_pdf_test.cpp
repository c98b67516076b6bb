// Printing through the Qt printer into a PDF file, read back with pdfinfo and pdftoppm:
// page size, pages, title, and where the picture's edges and colours land.
#include <QPageSize>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/print/print_geometry.h"
#include "engine/pictures/scaling/smooth_bitmap.h"
#include "engine/tools/measurement_units.h"
#include "platform/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/picture.h"
#include "tests/support/child_process.h"
#include "tests/support/pdf_print_job.h"
#include "tests/support/temp_dir.h"

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// Two rows of three blocks.
const std::array<TColor, 6> kBlocks = {RGBColor(200, 30, 30),  RGBColor(30, 160, 60),
                                       RGBColor(40, 60, 200),  RGBColor(230, 200, 40),
                                       RGBColor(120, 40, 160), RGBColor(20, 170, 190)};

// Each block's right and bottom bounds come from the same expression as its neighbour's left and
// top, so integer division leaves no unpainted strip even when the size does not divide evenly. A
// width of 3000 gives edges at 0, 1000, 2000 and 3000.
std::unique_ptr<TSmoothBitmap> BlockPicture(int32_t w, int32_t h) {
    auto bitmap = std::make_unique<TSmoothBitmap>();
    bitmap->SetPixelFormat(pf24bit);
    bitmap->SetSize(w, h);
    for (int i = 0; i < 6; ++i) {
        const int col = i % 3;
        const int row = i / 3;
        bitmap->Canvas().Brush.Color = kBlocks[i];
        bitmap->Canvas().FillRect(
            Rect(col * w / 3, row * h / 2, (col + 1) * w / 3, (row + 1) * h / 2));
    }
    return bitmap;
}

// Pixels lie row by row from the top, three bytes each and without padding. A width and height of
// 0 mean that the file could not be read as an image, so callers test the width before asking for
// pixels.
struct PpmImage {
    int width = 0;
    int height = 0;
    std::string pixels; // R,G,B

    // Coordinates are not checked against the size. With a width of 10, pixel (2, 1) starts at
    // byte (1 * 10 + 2) * 3 = 36. The casts matter because char may be signed: a byte of 200 would
    // otherwise come out as -56.
    std::array<int, 3> At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {static_cast<uint8_t>(pixels[i]), static_cast<uint8_t>(pixels[i + 1]),
                static_cast<uint8_t>(pixels[i + 2])};
    }
    // All three channels must be above 245, so near-white paper still passes. Yellow, the palest
    // block, counts as coloured because its blue is 40.
    bool White(int x, int y) const {
        const auto p = At(x, y);
        return p[0] > 245 && p[1] > 245 && p[2] > 245;
    }
    // The pixel at `along` of a row (or a column) numbered `at`.
    bool WhiteOnLine(bool row, int at, int along) const {
        // For a row, `at` is the y coordinate and `along` runs in x; for a column the two change
        // places.
        return row ? White(along, at) : White(at, along);
    }
    // The first and last coloured pixel of a row or a column; -1 for none.
    std::pair<int, int> ColouredSpan(bool row, int at) const {
        int first = -1;
        int last = -1;
        for (int along = 0; along < (row ? width : height); ++along) {
            if (!WhiteOnLine(row, at, along)) {
                // The first hit is kept and the last is overwritten, so white pixels in between do
                // not shorten the span. Holes inside the picture are left to WhiteBetween.
                first = first < 0 ? along : first;
                last = along;
            }
        }
        return {first, last};
    }
    // Whether a row or a column is white from `from` to before `to` (every 7th pixel).
    bool WhiteBetween(bool row, int at, int from, int to) const {
        // One coloured sample is enough to answer false. An empty range, with `from` at or beyond
        // `to`, counts as white.
        for (int along = from; along < to; along += 7) {
            if (!WhiteOnLine(row, at, along)) {
                return false;
            }
        }
        return true;
    }
};

// Reads a binary PPM: the mark P6, width, height and the largest channel value as text, then the
// raw pixels. A wrong mark or too few pixel bytes gives an image of size 0.
PpmImage ReadPpm(const std::string& file) {
    const std::string data = testing::ReadFileBytes(file);
    PpmImage image;
    size_t pos = 0;
    // Skips leading white space and returns the next word, leaving `pos` on the white space that
    // ends it. At the end of the data the word is empty.
    const auto token = [&] {
        while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) {
            ++pos;
        }
        const size_t start = pos;
        while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos]))) {
            ++pos;
        }
        return data.substr(start, pos - start);
    };
    if (token() != "P6") {
        return image;
    }
    image.width = std::stoi(token());
    image.height = std::stoi(token());
    // The largest channel value is read past and not used; At takes one byte per channel at face
    // value.
    token();
    // Exactly one white-space byte parts the header from the pixels. Skipping white space in a
    // loop here would also swallow leading pixel bytes that happen to be 10 or 32 and shift the
    // whole image.
    image.pixels = data.substr(pos + 1);
    if (image.pixels.size() < static_cast<size_t>(image.width) * image.height * 3) {
        image.width = image.height = 0;
    }
    return image;
}

// The exit code is not looked at; if pdfinfo fails, the caller notices because the texts it
// searches for are missing.
std::string PdfInfo(const std::string& file) {
    return testing::RunProgram({"pdfinfo", file}, testing::EnvironmentWith({}), 60s).Output;
}

// With -singlefile pdftoppm writes one page and adds no page number to the name, which is why the
// result is found at the root plus ".ppm". A failed run is recorded with the program's error text,
// and reading is still tried.
PpmImage RenderFirstPage(const std::string& file, int dpi, const testing::TempDir& dir) {
    const std::string root = dir.file("page");
    const auto run =
        testing::RunProgram({"pdftoppm", "-r", std::to_string(dpi), "-singlefile", file, root},
                            testing::EnvironmentWith({}), 120s);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    return ReadPpm(root + ".ppm");
}

// The expected edges are worked out from the margins and metrics the job reports back, so fitted
// and centred cases, whose margins are computed, go through the same checks as typed ones.
TEST(PrintPdf, ThePictureLandsWhereItsMarginsSayOnEveryPaper) {
    struct Case {
        const char* name;
        testing::PdfPrintJob job;
        int32_t pictureWidth;
        int32_t pictureHeight;
        // Searched for as it stands in the output of pdfinfo, so it may be just a part of the page
        // size line, as with "(A5)".
        const char* pageSize;
    };
    const auto job = [](QPageSize::PageSizeId paper, bool landscape, int dpi,
                        std::optional<std::array<double, 4>> strips,
                        std::optional<TPageMargins> margins, TLayoutOptions options, int copies) {
        testing::PdfPrintJob j;
        j.Paper = paper;
        j.Landscape = landscape;
        j.Dpi = dpi;
        j.Strips = strips;
        j.Margins = margins;
        j.Options = options;
        j.Copies = copies;
        return j;
    };
    // The picture sizes are chosen against the paper. A4 at 300 dpi is about 2480 pixels wide, so
    // 3000 must shrink; A4 landscape at 600 dpi is about 7016 wide, so 300 must grow.
    const Case cases[] = {
        {"A4, reduced, fitted",
         job(QPageSize::A4, false, 300, std::nullopt, std::nullopt, {true, true, true, false}, 3),
         3000, 2000, "595 x 842 pts (A4)"},
        {"A4 landscape at 600 dpi, enlarged, centred",
         job(QPageSize::A4, true, 600, std::array{5.0, 5.0, 5.0, 5.0}, std::nullopt,
             {true, false, true, true}, 1),
         300, 200, "842 x 595 pts (A4)"},
        {"Letter at 72 dpi, typed margins",
         job(QPageSize::Letter, false, 72, std::nullopt, TPageMargins{2.5, 1.5, 3, 12}, {}, 1),
         3000, 2000, "612 x 792 pts (letter)"},
        {"A5 with strips, fitted without proportions",
         job(QPageSize::A5, false, 300, std::array{8.0, 5.0, 12.0, 10.0}, std::nullopt,
             {true, false, false, false}, 2),
         300, 200, "(A5)"},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::PdfPrintJob printJob = c.job;
        // The path is set here and not in the table because each case has its own temporary
        // directory, which must live until the PDF and its rendering have been read.
        printJob.OutputFile = dir.file("VelmPrint.pdf");
        TPicture picture;
        picture.SetGraphic(BlockPicture(c.pictureWidth, c.pictureHeight));
        const testing::PdfPrintResult result = testing::PrintToPdf(picture, printJob);
        EXPECT_TRUE(result.Messages.empty()) << c.name;
        // Everything below reads the file, so a missing one ends the test at once, later cases
        // included.
        ASSERT_TRUE(std::filesystem::exists(printJob.OutputFile)) << c.name;
        const int copies = printJob.Copies;
        const int dpi = printJob.Dpi;
        const TPageMargins& margins = result.Margins;

        const std::string info = PdfInfo(printJob.OutputFile);
        EXPECT_NE(info.find("Title:           VelmPrint-Dokument\n"), std::string::npos) << c.name;
        // Copies are written as pages of their own, so three copies make a three-page document.
        // The line break after the number keeps 3 from matching 30.
        EXPECT_NE(info.find("Pages:           " + std::to_string(copies) + "\n"), std::string::npos)
            << c.name << "\n"
            << info;
        EXPECT_NE(info.find(c.pageSize), std::string::npos) << c.name << "\n" << info;

        // The bands are stored without loss, never as JPEG.
        EXPECT_EQ(testing::ReadFileBytes(printJob.OutputFile).find("DCTDecode"), std::string::npos)
            << c.name;

        // Rendering at the job's own resolution makes one image pixel equal one printer dot, so
        // the tolerances below are in dots.
        const PpmImage page = RenderFirstPage(printJob.OutputFile, dpi, dir);
        ASSERT_GT(page.width, 0) << c.name;
        const TPrinterMetrics& tool = result.Metrics;
        // Margins are in centimetres and paper sizes in millimetres, hence the factor 10 below. At
        // 72 dpi a millimetre is 2.835 pixels, and a margin of 2.5 cm ends at 25 * 2.835 = 70.9.
        const double pxPerMM = dpi / 25.4;
        const double left = 10 * margins.Left * pxPerMM;
        const double top = 10 * margins.Top * pxPerMM;
        // The right and bottom margins count from the far edge of the whole sheet, not from that
        // of the printable area.
        const double right = (tool.PaperWidth - 10 * margins.Right) * pxPerMM;
        const double bottom = (tool.PaperHeight - 10 * margins.Bottom) * pxPerMM;
        // Edges: the first and last coloured pixel across the middle and down the middle.
        const auto [firstX, lastX] = page.ColouredSpan(true, static_cast<int>((top + bottom) / 2));
        // This column runs through the middle pair of blocks, and the row above it falls where the
        // two rows of blocks meet; both are coloured from edge to edge if the bands join.
        const auto [firstY, lastY] = page.ColouredSpan(false, static_cast<int>((left + right) / 2));
        EXPECT_NEAR(firstX, left, 2) << c.name;
        // The last coloured pixel lies inside the picture while `right` is the bound just past it,
        // so one is added. A line with no colour gives -1 and fails here too.
        EXPECT_NEAR(lastX + 1, right, 2) << c.name;
        EXPECT_NEAR(firstY, top, 2) << c.name;
        EXPECT_NEAR(lastY + 1, bottom, 2) << c.name;
        // The blocks' colours at their centres.
        for (int i = 0; i < 6; ++i) {
            // Half a block is added to reach its centre. Block 4 is column 1 of row 1: x is 1.5 /
            // 3, half the width, and y is 1.5 / 2, three quarters of the height.
            const int x = static_cast<int>(left + (i % 3 + 0.5) * (right - left) / 3);
            const int y = static_cast<int>(top + (i / 3 + 0.5) * (bottom - top) / 2);
            const auto got = page.At(x, y);
            EXPECT_NEAR(got[0], GetRValue(kBlocks[i]), 8) << c.name << " block " << i;
            EXPECT_NEAR(got[1], GetGValue(kBlocks[i]), 8) << c.name << " block " << i;
            EXPECT_NEAR(got[2], GetBValue(kBlocks[i]), 8) << c.name << " block " << i;
        }
        // No white row or column inside (a gap between bands), white all around.
        const int x0 = static_cast<int>(left) + 3;
        // The inset of 3 pixels keeps the scan off the border, whose place is known only to within
        // the 2 pixels allowed above.
        const int x1 = static_cast<int>(right) - 3;
        const int y0 = static_cast<int>(top) + 3;
        const int y1 = static_cast<int>(bottom) - 3;
        int whiteLines = 0;
        // The first pass walks rows from top to bottom and samples them in x; the second walks
        // columns and samples in y, so the two pairs of bounds swap roles.
        for (const bool rows : {true, false}) {
            const int from = rows ? x0 : y0;
            const int to = rows ? x1 : y1;
            for (int at = rows ? y0 : x0; at < (rows ? y1 : x1); ++at) {
                whiteLines += page.WhiteBetween(rows, at, from, to);
            }
        }
        EXPECT_EQ(whiteLines, 0) << c.name;
        int colouredOutside = 0;
        for (int y = 0; y < page.height; y += 3) {
            for (int x = 0; x < page.width; x += 3) {
                // The picture's rectangle is widened by 3 pixels, so an edge that is off by the
                // allowed rounding is not counted as a stray mark.
                const bool inside =
                    x >= left - 3 && x < right + 3 && y >= top - 3 && y < bottom + 3;
                colouredOutside += !inside && !page.White(x, y);
            }
        }
        EXPECT_EQ(colouredOutside, 0) << c.name;
        // Printing switches the global resolution to the printer's; it must be the screen's again
        // afterwards, or later measurements would use the wrong scale.
        EXPECT_EQ(ResolutionX(), ScreenResolution()) << c.name;
    }
}

TEST(PrintPdf, AFailedRunLeavesNoFile) {
    testing::TempDir dir;
    TPicture picture;
    picture.SetGraphic(BlockPicture(300, 200));
    // An output file below a regular file cannot be made, even by root.
    testing::PdfPrintJob unwritable;
    // The path goes through "plain" as if it were a directory, so opening the output fails
    // whatever the permissions are.
    unwritable.OutputFile = dir.write("plain", "x") + "/VelmPrint.pdf";
    EXPECT_EQ(testing::PrintToPdf(picture, unwritable).Messages,
              std::vector<std::string>{"Fehler beim Drucken!"});
    // For a path that leads through a regular file, exists answers false and does not throw.
    EXPECT_FALSE(std::filesystem::exists(unwritable.OutputFile));

    // A page that fails half-way: the document begun is deleted.
    testing::PdfPrintJob failing;
    failing.OutputFile = dir.file("VelmPrint.pdf");
    failing.Copies = 3;
    int pages = 0;
    // The page number is noted before the exception, so a final value of 2 shows both that the
    // second page was reached and that the third was not.
    failing.OnPage = [&](int page) {
        pages = page;
        if (page == 2) {
            throw EInOutError(28, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
        }
    };
    EXPECT_EQ(testing::PrintToPdf(picture, failing).Messages,
              std::vector<std::string>{"Fehler beim Drucken!"});
    EXPECT_EQ(pages, 2);
    EXPECT_FALSE(std::filesystem::exists(failing.OutputFile));
}

} // namespace
} // namespace vistrel
