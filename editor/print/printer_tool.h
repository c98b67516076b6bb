#pragma once
// The current printer's resolution, paper, printable area and unprintable strips in
// millimetres, read from the printer service.

#include <cstdint>
#include <string>

#include "platform/exceptions.h"
#include "platform/numbers.h"
#include "platform/printer.h"

namespace vistrel {

// No printer to print on: "Kein Drucker installiert!".
class ENoPrinterException : public Exception {
public:
    ENoPrinterException();
};

[[noreturn]] void RaiseNoPrinter();

// A page in millimetres: the paper, its printable area and the unprintable strips around it.
struct TPrinterMetrics {
    int32_t DpiX = 0;
    int32_t DpiY = 0;
    Extended PaperWidth = 0;
    Extended PaperHeight = 0;
    Extended PrintableWidth = 0;
    Extended PrintableHeight = 0;
    Extended MinMarginLeft = 0;
    Extended MinMarginTop = 0;
    Extended MinMarginRight = 0;
    Extended MinMarginBottom = 0;
};

class TPrinterTool : public TPrinterMetrics {
public:
    // Reads the fields; without a usable printer ENoPrinterException passes to the caller.
    explicit TPrinterTool(PrinterService& Printer);

    std::string PrinterName;

    // Reads every field anew and makes the printer's resolution that of the measurement
    // units. A printer whose resolution, paper or printable area is not positive counts as
    // none: ENoPrinterException, and the fields keep their old values.
    void Refresh();
    // The page set-up dialog on this printer; when the user confirms it, Refresh.
    bool ExecuteDialog(PrinterDialogs& Dialogs);
    PrinterService& GetPrinter() const { return printer_; }

private:
    PrinterService& printer_;
};

} // namespace vistrel
