#pragma once
// The printer over one QPrinter: the CUPS printers and PDF file output, at a resolution of
// our choosing (Qt sends every printer a PDF drawn on that grid). Pages are painted with a
// QPainter, each band of a picture as one image at its size.

#include <memory>

#include "platform/printer.h"

class QPainter;
class QPrinter;
class QWidget;

namespace vistrel {

class QtPrinter final : public PrinterService {
public:
    // The grid of the printed page in dots per inch.
    static constexpr int DefaultResolution = 300;

    // The system's default printer, or PDF file output (into the home folder) without one.
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The QPrinter, for the dialogs and for choosing paper and output.
    QPrinter& Device() { return *printer_; }

    // PDF file output is always there.
    bool HasPrinter() const override { return true; }
    // The CUPS name, or "PDF-Datei" with the file's name.
    std::string PrinterName() const override;
    // Paper and strips in millimetres from the page layout, the paint rectangle in pixels.
    TPrinterPage Page() const override;

    void SetTitle(const std::string& title) override;
    int Copies() const override;
    void SetCopies(int copies) override;
    bool BeginDoc() override;
    TBandTarget& PageTarget() override;
    bool NewPage() override;
    bool EndDoc() override;
    // Qt's PDF and CUPS engines cannot withdraw a job: the painter ends, a PDF file is
    // deleted, and a printer prints what was drawn.
    void Abort() override;

private:
    class PainterTarget;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<PainterTarget> target_;
};

// The page set-up and print dialogs of Qt on a QtPrinter's QPrinter.
class QtPrinterDialogs final : public PrinterDialogs {
public:
    explicit QtPrinterDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    bool PageSetup(PrinterService& printer) override;
    // Offers the copy count (and file output), no page ranges.
    int Print(PrinterService& printer) override;

private:
    QWidget* parent_;
};

} // namespace vistrel
