#pragma once
// The print component of the main window: it holds the picture to print and runs the print
// window for it.

#include <memory>

#include "platform/graphics/picture.h"
#include "platform/printer.h"
#include "platform/timer.h"

namespace vistrel {

class TVelmPrintController;

// Runs the print window: the Qt one in the program, a stand-in in tests.
class VelmPrintFormRunner {
public:
    virtual ~VelmPrintFormRunner() = default;
    // The preview's timer.
    virtual std::unique_ptr<TTimer> NewPreviewTimer() = 0;
    // The decimal separator of the user's locale.
    virtual char DecimalSeparator() const = 0;
    // Shows the window over the controller modally.
    virtual void ShowModal(TVelmPrintController& Form) = 0;
};

class TVelmPrinter {
public:
    TVelmPrinter(PrinterService& Printer, PrinterDialogs& Dialogs, VelmPrintFormRunner& Runner);
    TVelmPrinter(const TVelmPrinter&) = delete;
    TVelmPrinter& operator=(const TVelmPrinter&) = delete;

    // The picture to print, not owned: the caller keeps and frees it. An empty picture of
    // the component's own until one is assigned.
    TPicture* Picture;

    // Shows the print window for Picture modally; true. Without a printer, or when the
    // printer's metrics cannot be read, the message "Die Druckdialogbox kann nicht
    // aufgerufen werden, da kein Druckertreiber installiert ist." and false, no window.
    bool Execute();

private:
    PrinterService& printer_;
    PrinterDialogs& dialogs_;
    VelmPrintFormRunner& runner_;
    TPicture emptyPicture_;
};

} // namespace vistrel
