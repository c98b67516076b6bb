#include "editor/print/printer_tool.h"

#include "engine/tools/measurement_units.h"

namespace vistrel {

ENoPrinterException::ENoPrinterException() : Exception("Kein Drucker installiert!") {}

void RaiseNoPrinter() {
    throw ENoPrinterException();
}

TPrinterTool::TPrinterTool(PrinterService& Printer) : printer_(Printer) {
    Refresh();
}

void TPrinterTool::Refresh() {
    if (!printer_.HasPrinter()) {
        RaiseNoPrinter();
    }
    const TPrinterPage page = printer_.Page();
    // Every figure below divides by these or is divided by them later.
    if (page.DpiX <= 0 || page.DpiY <= 0 || !(page.PaperWidth > 0) || !(page.PaperHeight > 0) ||
        page.PageWidth <= 0 || page.PageHeight <= 0 || !(page.StripLeft >= 0) ||
        !(page.StripTop >= 0)) {
        RaiseNoPrinter();
    }
    SetResolution(page.DpiX, page.DpiY);
    PrinterName = printer_.PrinterName();
    DpiX = page.DpiX;
    DpiY = page.DpiY;
    PaperWidth = page.PaperWidth;
    PaperHeight = page.PaperHeight;
    // The printable area is what the device draws on; the strips are what is left of the paper.
    PrintableWidth = PixelsToMMX(page.PageWidth);
    PrintableHeight = PixelsToMMY(page.PageHeight);
    MinMarginLeft = page.StripLeft;
    MinMarginTop = page.StripTop;
    MinMarginRight = PaperWidth - (MinMarginLeft + PrintableWidth);
    MinMarginBottom = PaperHeight - (MinMarginTop + PrintableHeight);
}

bool TPrinterTool::ExecuteDialog(PrinterDialogs& Dialogs) {
    if (!Dialogs.PageSetup(printer_)) {
        return false;
    }
    Refresh();
    return true;
}

} // namespace vistrel
