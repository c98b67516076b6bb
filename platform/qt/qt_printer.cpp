/*
 * Prints through one QPrinter, which serves the page measurements, the dialogs and the documents
 * alike, so what the user sets in a dialog shows up in the next Page call. BeginDoc creates the
 * painter and the band target drawing through it; PageTarget hands that target out until EndDoc or
 * Abort drops both. Without a real printer the output can be a PDF file, which gets a default name
 * in the home folder and is removed again on Abort.
 */
#include "platform/qt/qt_printer.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/xdg_folders.h"

namespace vistrel {

// Draws into the painter of the open document. It holds only a reference, so it must not outlive
// that painter.
class QtPrinter::PainterTarget final : public TBandTarget {
public:
    explicit PainterTarget(QPainter& painter) : painter_(painter) {}

    void DrawBand(int32_t x, int32_t y, const TBitmap& band) override {
        if (band.GetEmpty()) {
            return;
        }
        // A fresh image for every band: the PDF engine keeps images by their cache key, and
        // one image over the band's reused rows would be stored once and shown every time.
        const QImage image =
            band.StorageBits() == 24
                ? QImage(band.ScanLine(0), band.Width(), band.Height(),
                         static_cast<qsizetype>(band.RowBytes()), QImage::Format_BGR888)
                : BitmapToQImage(band);
        // A 24-bit band is wrapped in place, not copied, so its rows must stay valid during this
        // call. Source and target have the same size, which keeps the pixels 1:1.
        painter_.drawImage(QRect(x, y, band.Width(), band.Height()), image,
                           QRect(0, 0, band.Width(), band.Height()));
    }

    void DrawPlain(const TRect& rect, const TBitmap& picture) override {
        if (picture.GetEmpty() || rect.Width() <= 0 || rect.Height() <= 0) {
            return;
        }
        // With smoothing switched off in BeginDoc, this scales by the nearest pixel.
        painter_.drawImage(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()),
                           BitmapToQImage(picture));
    }

private:
    QPainter& painter_;
};

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setResolution(DefaultResolution);
    // Puts the painter's origin at the corner of the printable area, as the page's strips and the
    // band positions expect.
    printer_->setFullPage(false);
    // Qt chooses PDF output by itself when the system has no printer. A file name that is already
    // set is kept.
    if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty()) {
        const std::string home = HomeFolder();
        if (!home.empty()) {
            printer_->setOutputFileName(QString::fromStdString(home + "/VelmPrint-Dokument.pdf"));
        }
    }
}

// A document still open is withdrawn, not finished, and its painter ends while the printer it
// draws on still exists.
QtPrinter::~QtPrinter() {
    if (painter_) {
        Abort();
    }
}

std::string QtPrinter::PrinterName() const {
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        const QString file = printer_->outputFileName();
        return file.isEmpty() ? "PDF-Datei" : "PDF-Datei (" + file.toStdString() + ")";
    }
    return printer_->printerName().toStdString();
}

TPrinterPage QtPrinter::Page() const {
    const QPageLayout layout = printer_->pageLayout();
    // The paper's own size, not the paint rectangle's rounded points.
    QSizeF paper = layout.pageSize().size(QPageSize::Millimeter);
    // The page size is stated for portrait, so A4 at 210 x 297 mm becomes 297 x 210 here.
    if (layout.orientation() == QPageLayout::Landscape) {
        paper.transpose();
    }
    // The strips end where Qt puts the painter's origin: the paint rectangle's corner in
    // whole points, up to half a point (4 pixels at 600 dpi) from the margins as set.
    const QPointF corner = QPointF(layout.paintRectPoints().topLeft()) * (25.4 / 72);
    TPrinterPage page;
    page.DpiX = printer_->logicalDpiX();
    page.DpiY = printer_->logicalDpiY();
    page.PaperWidth = paper.width();
    page.PaperHeight = paper.height();
    // Points turned into millimetres: a corner 12 points in gives 12 * 25.4 / 72, about 4.23 mm.
    page.StripLeft = corner.x();
    page.StripTop = corner.y();
    // Full page is off, so width and height cover the printable area only.
    page.PageWidth = printer_->width();
    page.PageHeight = printer_->height();
    return page;
}

void QtPrinter::SetTitle(const std::string& title) {
    printer_->setDocName(QString::fromStdString(title));
}

int QtPrinter::Copies() const {
    return printer_->copyCount();
}

void QtPrinter::SetCopies(int copies) {
    printer_->setCopyCount(copies);
}

bool QtPrinter::BeginDoc() {
    auto painter = std::make_unique<QPainter>();
    // The painter is stored only once it has begun, so a failure leaves no document open.
    if (!painter->begin(printer_.get())) {
        return false;
    }
    // Else Qt's PDF engine stores every band as a JPEG.
    painter->setRenderHint(QPainter::LosslessImageRendering, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_ = std::move(painter);
    target_ = std::make_unique<PainterTarget>(*painter_);
    return true;
}

// Needs an open document, as target_ is empty before BeginDoc and after EndDoc or Abort.
TBandTarget& QtPrinter::PageTarget() {
    return *target_;
}

// The painter stays active across pages, so the same target goes on to draw on the new one.
bool QtPrinter::NewPage() {
    return printer_->newPage();
}

bool QtPrinter::EndDoc() {
    // The target goes first because it refers to the painter. Ending the painter completes the
    // document, and its result tells whether that worked.
    target_.reset();
    const bool ended = painter_->end();
    painter_.reset();
    return ended;
}

void QtPrinter::Abort() {
    // Has to come before the painter ends, since ending it would complete the document in the
    // normal way.
    printer_->abort();
    target_.reset();
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    // Takes away the file that an aborted PDF may have left behind.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) {
        QFile::remove(printer_->outputFileName());
    }
}

bool QtPrinterDialogs::PageSetup(PrinterService& printer) {
    // The dialogs work on a QPrinter, so another kind of service counts as not confirmed.
    auto* qt = dynamic_cast<QtPrinter*>(&printer);
    if (qt == nullptr) {
        return false;
    }
    QPageSetupDialog dialog(&qt->Device(), parent_);
    return dialog.exec() == QDialog::Accepted;
}

int QtPrinterDialogs::Print(PrinterService& printer) {
    auto* qt = dynamic_cast<QtPrinter*>(&printer);
    if (qt == nullptr) {
        return 0;
    }
    QPrintDialog dialog(&qt->Device(), parent_);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
        return 0;
    }
    // At least 1, since 0 tells the caller that the dialog was cancelled.
    return std::max(qt->Device().copyCount(), 1);
}

} // namespace vistrel
