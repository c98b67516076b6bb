/*
 * Prints a picture through the Qt print window, creating the printer, its dialogs and the runner
 * at the first call and keeping them for later ones.
 */
#include "editor/print/views/editor_printer.h"

#include "editor/print/velm_printer.h"
#include "editor/print/views/velm_print_form.h"
#include "platform/qt/qt_printer.h"

namespace vistrel {

EditorPrinter::EditorPrinter(QWidget* Window) : window_(Window) {}

EditorPrinter::~EditorPrinter() = default;

void EditorPrinter::Print(TPicture& Picture) {
    // velmPrinter_ is made last: if one of its parts throws, it stays empty and the next print
    // builds everything again.
    if (!velmPrinter_) {
        printer_ = std::make_unique<QtPrinter>();
        dialogs_ = std::make_unique<QtPrinterDialogs>(window_);
        runner_ = std::make_unique<QtVelmPrintFormRunner>(window_);
        velmPrinter_ = std::make_unique<TVelmPrinter>(*printer_, *dialogs_, *runner_);
    }
    // The picture stays the caller's; the component holds it only while its window runs.
    struct Released {
        TVelmPrinter& printer;
        TPicture* before;
        ~Released() { printer.Picture = before; }
    } released{*velmPrinter_, velmPrinter_->Picture};
    velmPrinter_->Picture = &Picture;
    velmPrinter_->Execute();
}

} // namespace vistrel
