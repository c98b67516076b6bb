// Printing a picture into a PDF file through the Qt printer.
//
// Command "print-pdf": vistrel-bench print-pdf OUT.pdf PICTURE [--paper A4|A5|Letter]
//   [--landscape] [--dpi N] [--strips L,T,R,B] [--margins L,T,R,B] [--fit same|strips]
//   [--keep] [--center] [--copies N]
// prints PICTURE as the print window does (strips in mm, margins in cm; without --fit and
// --margins the window's 2.5 cm) and reports the time and the peak memory above the loaded
// picture.
//
// Section "print_pdf": a 6000x4000 picture fitted to A4 at 300 and 600 dpi, each run in a
// fresh child, beside the peer: the same picture in Qt's own format, scaled once by
// QImage::scaled (smooth) and drawn by one drawImage with the same PDF settings. Goal: ours
// a few MB above the picture at both resolutions, where the peer holds the scaled copy.
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "bench/bench_pictures.h"
#include "bench/offscreen_application.h"
#include "editor/print/print_geometry.h"
#include "editor/print/printer_tool.h"
#include "engine/pictures/picture_loader.h"
#include "engine/tools/measurement_units.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/graphics/picture.h"
#include "platform/qt/qt_printer.h"
#include "tests/support/child_process.h"
#include "tests/support/pdf_print_job.h"
#include "tests/support/temp_dir.h"

namespace vistrel::bench {
namespace {

using namespace std::chrono_literals;

// A "Name:   123 kB" line of /proc/self/status, in kB; -1 when missing.
long StatusKilobytes(const char* name) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(name) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            // std::stol skips the blanks after the colon and stops before "kB", so the unit needs
            // no parsing.
            return std::stol(line.substr(prefix.size()));
        }
    }
    return -1;
}

// Measures from here: the peak starts again at what is resident now.
struct PeakAbove {
    // The peak is reset first and the resident size read second. What was loaded before this
    // object is built belongs to the base and does not show in the result.
    PeakAbove() {
        std::ofstream("/proc/self/clear_refs") << "5";
        before = StatusKilobytes("VmRSS");
    }
    double Megabytes() const {
        // Call it while the work's peak is still the highest since the reset. A difference of
        // 25600 kB is given as 25.6.
        return static_cast<double>(StatusKilobytes("VmHWM") - before) / 1e3;
    }
    long before;
};

// True when four numbers were read: "5,5,5,5" passes and "5,5,5" does not. After a failure some of
// the values may already be overwritten, so use them only when the result is true.
bool ParseFour(const std::string& text, double (&values)[4]) {
    return std::sscanf(text.c_str(), "%lf,%lf,%lf,%lf", &values[0], &values[1], &values[2],
                       &values[3]) == 4;
}

int Usage() {
    std::fprintf(stderr, "usage: vistrel-bench print-pdf OUT.pdf PICTURE [--paper A4|A5|Letter] "
                         "[--landscape] [--dpi N] [--strips L,T,R,B] [--margins L,T,R,B] "
                         "[--fit same|strips] [--keep] [--center] [--copies N]\n");
    return 2;
}

// Expects the output file in args[0] and the picture in args[1], which PrintPdf has checked, and
// reads options from args[2] on. Anything unknown or malformed gives nullopt, which the caller
// turns into the usage text.
std::optional<testing::PdfPrintJob> ParseJob(const std::vector<std::string>& args) {
    testing::PdfPrintJob job;
    job.OutputFile = std::filesystem::absolute(args[0]).string();
    for (size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        // An option that needs a value but stands last matches none of the branches below and ends
        // in the final else, as an unknown option does.
        const bool hasValue = i + 1 < args.size();
        double four[4];
        if (a == "--landscape") {
            job.Landscape = true;
        } else if (a == "--keep") {
            job.Options.KeepProportions = true;
        } else if (a == "--center") {
            job.Options.Center = true;
        } else if (a == "--paper" && hasValue) {
            const std::string& p = args[++i];
            if (p == "A4") {
                job.Paper = QPageSize::A4;
            } else if (p == "A5") {
                job.Paper = QPageSize::A5;
            } else if (p == "Letter") {
                job.Paper = QPageSize::Letter;
            } else {
                return std::nullopt;
            }
        } else if (a == "--dpi" && hasValue) {
            // atoi gives 0 for text that is no number, so "--dpi abc" is refused by the same test
            // as "--dpi 0". The copies below work the same way.
            job.Dpi = std::atoi(args[++i].c_str());
            if (job.Dpi <= 0) {
                return std::nullopt;
            }
        } else if (a == "--copies" && hasValue) {
            job.Copies = std::atoi(args[++i].c_str());
            if (job.Copies <= 0) {
                return std::nullopt;
            }
        } else if (a == "--strips" && hasValue && ParseFour(args[++i], four)) {
            // The condition has already moved i on to the value. When the four numbers cannot be
            // read, no later branch matches this option name, so the loop ends in the final else
            // and the moved index does no harm.
            job.Strips = std::array{four[0], four[1], four[2], four[3]};
        } else if (a == "--margins" && hasValue && ParseFour(args[++i], four)) {
            job.Margins = TPageMargins{four[0], four[1], four[2], four[3]};
        } else if (a == "--fit" && hasValue && (args[i + 1] == "same" || args[i + 1] == "strips")) {
            // The value is looked at through i + 1 in the condition and taken by ++i here, so a
            // wrong word after --fit is refused. Either word turns stretching on; they differ in
            // SameBorders.
            job.Options.Stretch = true;
            job.Options.SameBorders = args[++i] == "same";
        } else {
            return std::nullopt;
        }
    }
    return job;
}

int PrintPdf(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        return Usage();
    }
    const std::optional<testing::PdfPrintJob> job = ParseJob(args);
    if (!job) {
        return Usage();
    }
    // Qt needs its application object before anything is painted or printed, so it is made first
    // and lives until the command returns.
    const OffscreenApplication application;
    TPicture picture;
    const uint8_t loaded = LoadPicture(std::filesystem::absolute(args[1]).string(), "", picture);
    if (loaded != LoadPictureOK) {
        std::fprintf(stderr, "%s: LoadPicture %d\n", args[1].c_str(), loaded);
        return 1;
    }
    // Taken after the load, so the picture and what the decoder used stay out of the reported
    // memory.
    const PeakAbove peak;
    const auto start = std::chrono::steady_clock::now();
    const testing::PdfPrintResult result = testing::PrintToPdf(picture, *job);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& message : result.Messages) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    // RunChild searches this line for "page(s), " and reads the two numbers behind it, so the
    // wording and the order must stay in step with it and with the peer's line.
    std::printf("%s: %d page(s), %.3f s, %.1f MB above the loaded picture\n",
                job->OutputFile.c_str(), job->Copies, seconds, peak.Megabytes());
    // Any message from the print job counts as failure, even if a file was written.
    return result.Messages.empty() ? 0 : 1;
}

// The peer: vistrel-bench print-pdf-peer OUT.pdf PICTURE DPI, fitted to A4 with the same
// margins and proportions kept.
int PrintPdfPeer(const std::vector<std::string>& args) {
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vistrel-bench print-pdf-peer OUT.pdf PICTURE DPI\n");
        return 2;
    }
    const OffscreenApplication application;
    // The block around the loading ends the life of the TPicture before the base is taken, so the
    // peer starts with the picture held as a QImage.
    QImage source;
    {
        TPicture picture;
        if (LoadPicture(std::filesystem::absolute(args[1]).string(), "", picture) !=
            LoadPictureOK) {
            return 1;
        }
        source = BitmapToQImage(picture.Bitmap());
    }
    const PeakAbove peak;
    const auto start = std::chrono::steady_clock::now();
    QtPrinter printer;
    QPrinter& device = printer.Device();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString::fromStdString(std::filesystem::absolute(args[0]).string()));
    // Resolution and paper are set before the tool below is built, because the page is laid out
    // from this printer.
    device.setResolution(std::atoi(args[2].c_str()));
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setDocName(QStringLiteral("VelmPrint-Dokument"));
    const TPrinterTool tool(printer);
    // The rectangle comes from the editor's own layout functions, so the peer differs from our
    // printing in how it draws and not in where.
    const TPageMargins margins = LayOutPage(tool, TLayoutOptions{true, true, true, false},
                                            source.width(), source.height(), {});
    const TPrinterPage page = printer.Page();
    const TRect r = PagePictureRect(tool, margins, page.PageWidth, page.PageHeight, false);
    QPainter painter;
    if (!painter.begin(&device)) {
        return 1;
    }
    // Without this hint Qt's PDF output may store the picture as lossy JPEG, which would be
    // different work with a different file.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    // The scaled copy lives until drawImage returns and so is part of the peak. From 300 to 600
    // dpi both its sides double and it holds four times the pixels. The aspect ratio can be
    // ignored, since the rectangle already has the wanted shape.
    painter.drawImage(
        QPoint(r.Left, r.Top),
        source.scaled(r.Width(), r.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Ends the painting before the clock is read, so finishing the PDF file is part of the time.
    painter.end();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    UseScreenResolution();
    std::printf("%s: 1 page(s), %.3f s, %.1f MB above the loaded picture\n",
                std::filesystem::absolute(args[0]).c_str(), seconds, peak.Megabytes());
    return 0;
}

// Runs this program as a child and reads its figures; false when it fails.
bool RunChild(const std::vector<std::string>& arguments, double& seconds, double& megabytes) {
    // The path names the running program itself, so the child is the same build wherever it is
    // installed.
    std::vector<std::string> command = {"/proc/self/exe"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const testing::ProgramRun run =
        testing::RunProgram(command, testing::EnvironmentWith({}), 600s);
    // Searches from the end, because the path of the PDF file stands earlier in the line and could
    // contain the same words. From "out.pdf: 1 page(s), 2.345 s, 6.7 MB above the loaded picture"
    // it reads 2.345 and 6.7.
    const size_t figures = run.Output.rfind("page(s), ");
    return run.ExitCode == 0 && figures != std::string::npos &&
           std::sscanf(run.Output.c_str() + figures, "page(s), %lf s, %lf MB", &seconds,
                       &megabytes) == 2;
}

// Both programs print the same photograph to the same output file, one after the other. A child
// that fails ends the section, and the resolution in progress gets no figures.
void RunPrintPdfBench() {
    const testing::TempDir dir;
    const std::string picture = dir.file("photo.jpg");
    if (WritePhotoLikeJPEG(picture, 6000, 4000, 90) == 0) {
        std::printf("print_pdf: the picture cannot be written\n");
        return;
    }
    const std::string out = dir.file("out.pdf");
    for (const int dpi : {300, 600}) {
        // In both arrays index 0 holds the seconds and index 1 the megabytes, one entry for each
        // run.
        std::vector<double> ours[2];
        std::vector<double> peer[2];
        // Our run and the peer's take turns, so a machine that slows down over time affects both
        // sides alike.
        for (int run = 0; run < 3; ++run) {
            double s = 0;
            double mb = 0;
            // "--fit same --keep" asks for equal margins and kept proportions, to match the layout
            // the peer is given.
            if (!RunChild({"print-pdf", out, picture, "--dpi", std::to_string(dpi), "--fit", "same",
                           "--keep"},
                          s, mb)) {
                std::printf("print_pdf: our child failed\n");
                return;
            }
            ours[0].push_back(s);
            ours[1].push_back(mb);
            if (!RunChild({"print-pdf-peer", out, picture, std::to_string(dpi)}, s, mb)) {
                std::printf("print_pdf: the peer's child failed\n");
                return;
            }
            peer[0].push_back(s);
            peer[1].push_back(mb);
        }
        char name[160];
        std::snprintf(name, sizeof name, "6000x4000 fitted to A4 at %d dpi, PDF, time", dpi);
        // The children report seconds; the factor turns them into milliseconds.
        ReportComparison(name, Median(ours[0]) * 1e3, "one drawImage", Median(peer[0]) * 1e3);
        std::snprintf(name, sizeof name,
                      "6000x4000 fitted to A4 at %d dpi, PDF, peak above the picture", dpi);
        ReportComparison(name, Median(ours[1]), "one drawImage", Median(peer[1]), "MB");
    }
}

const RegisterSection registered("print_pdf", RunPrintPdfBench);
// The section starts its children by these two command names, so a renamed command must be renamed
// in RunPrintPdfBench too.
const RegisterCommand command("print-pdf", PrintPdf);
const RegisterCommand peerCommand("print-pdf-peer", PrintPdfPeer);

} // namespace
} // namespace vistrel::bench
