/*
 * Opens the print window for the assigned picture. Execute checks that there is a printer, builds
 * a controller with the runner's timer and decimal separator, gives it the picture and lets the
 * runner show it.
 */
#include "editor/print/velm_printer.h"

#include <exception>
#include <optional>

#include "editor/print/velm_print_controller.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

const char* const kNoPrinterDriver =
    "Die Druckdialogbox kann nicht aufgerufen werden, da kein Druckertreiber installiert ist.";

} // namespace

TVelmPrinter::TVelmPrinter(PrinterService& Printer, PrinterDialogs& Dialogs,
                           VelmPrintFormRunner& Runner)
    : Picture(&emptyPicture_), printer_(Printer), dialogs_(Dialogs), runner_(Runner) {}

bool TVelmPrinter::Execute() {
    if (!printer_.HasPrinter()) {
        ShowMessage(kNoPrinterDriver);
        return false;
    }
    // Kept outside the try block so that only the construction is covered by it; errors while the
    // window runs are not reported as a missing driver.
    std::optional<TVelmPrintController> form;
    try {
        form.emplace(printer_, dialogs_, runner_.NewPreviewTimer(), runner_.DecimalSeparator());
    } catch (const std::exception&) {
        ShowMessage(kNoPrinterDriver);
        return false;
    }
    form->SetPicture(Picture);
    runner_.ShowModal(*form);
    return true;
}

} // namespace vistrel
