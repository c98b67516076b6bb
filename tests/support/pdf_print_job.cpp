/*
 * Drives the print window's controller without the window, on a QPrinter set to write a PDF file.
 * The page is set up on the device first, then the controller gets the picture and either typed
 * margins or fitting options, and one button click prints. Questions and dialogs are answered by
 * the test doubles, and what the controller ends up with is copied into the result.
 */
#include "tests/support/pdf_print_job.h"

#include <QPageLayout>
#include <QPrinter>

#include <memory>

#include "editor/print/margin_text.h"
#include "editor/print/velm_print_controller.h"
#include "engine/tools/measurement_units.h"
#include "platform/qt/qt_printer.h"
#include "tests/support/fake_printer.h"
#include "tests/support/fake_timer.h"
#include "tests/support/recording_messages.h"

namespace vistrel::testing {

PdfPrintResult PrintToPdf(const TPicture& Picture, const PdfPrintJob& Job) {
    // Made before the controller, and so destroyed after it: boxes the controller shows through
    // the message service during its life are recorded here.
    RecordingMessages messages;
    QtPrinter printer;
    QPrinter& device = printer.Device();
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(QString::fromStdString(Job.OutputFile));
    device.setResolution(Job.Dpi);
    device.setPageSize(QPageSize(Job.Paper));
    device.setPageOrientation(Job.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (Job.Strips) {
        const auto& s = *Job.Strips;
        device.setPageMargins(QMarginsF(s[0], s[1], s[2], s[3]), QPageLayout::Millimeter);
    }
    FakePrinterDialogs dialogs;
    dialogs.copies = Job.Copies;
    TVelmPrintController controller(printer, dialogs, std::make_unique<FakeTimer>(), ',');
    controller.SetPicture(&Picture);
    controller.FormActivate();
    if (Job.Margins) {
        const TPageMargins& m = *Job.Margins;
        // One answer for each of the four edits below. Without a queued answer RecordingMessages
        // would return OK or Cancel instead of Ignore.
        for (int i = 0; i < 4; ++i) {
            messages.answers.push_back(mrIgnore);
        }
        // The comma is the same separator the controller was built with.
        controller.EditChange(opLeftEdit, FormatMarginValue(m.Left, ','));
        controller.EditChange(opRightEdit, FormatMarginValue(m.Right, ','));
        controller.EditChange(opTopEdit, FormatMarginValue(m.Top, ','));
        controller.EditChange(opBottomEdit, FormatMarginValue(m.Bottom, ','));
    } else {
        controller.KeepProportionsCheckClick(Job.Options.KeepProportions);
        controller.SameBordersCheckClick(Job.Options.SameBorders);
        controller.CenterCheckClick(Job.Options.Center);
        controller.StretchCheckClick(Job.Options.Stretch);
    }
    int page = 0;
    // Set only just before printing, so the count starts at 1 with the print itself; each call
    // counts as the next page.
    controller.ProcessMessages = [&] {
        ++page;
        if (Job.OnPage) {
            Job.OnPage(page);
        }
    };
    controller.PrintOnePageBtnClick();
    PdfPrintResult result;
    result.Margins = controller.Margins();
    result.Metrics = controller.PrinterTool();
    for (const MessageRequest& shown : messages.shown) {
        result.Messages.push_back(shown.text);
    }
    UseScreenResolution();
    return result;
}

} // namespace vistrel::testing
