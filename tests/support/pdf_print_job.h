#pragma once
// One print of a picture into a PDF file through the Qt printer, as the print window does
// it: the page set on the QPrinter, the fitting options or typed margins given to the
// window's controller, and its print dialog answered with the copies.

#include <QPageSize>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/print/print_geometry.h"

namespace vistrel {
class TPicture;
}

namespace vistrel::testing {

struct PdfPrintJob {
    std::string OutputFile;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    bool Landscape = false;
    int Dpi = 300;
    // The unprintable strips in millimetres (left, top, right, bottom); Qt's own without.
    std::optional<std::array<double, 4>> Strips;
    // Typed margins in centimetres (left, top, right, bottom), or fitted with Options.
    std::optional<TPageMargins> Margins;
    TLayoutOptions Options;
    int Copies = 1;
    // Called with each page's number before it is drawn.
    std::function<void(int)> OnPage;
};

struct PdfPrintResult {
    TPageMargins Margins;
    TPrinterMetrics Metrics;
    // Every message the window showed (questions about the strips are answered Ignore).
    std::vector<std::string> Messages;
};

PdfPrintResult PrintToPdf(const TPicture& Picture, const PdfPrintJob& Job);

} // namespace vistrel::testing
